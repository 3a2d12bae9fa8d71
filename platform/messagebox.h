#pragma once

#include <QMessageBox>
#include <QString>

#include "platform/seam.h"

class QWidget;

// Every message box of the program goes through here, so that tests can record the text
// and give the answer instead of a user.
namespace MessageBox {

using BoxSeam = Seam<QMessageBox::StandardButton(QWidget *parent, const QString &text,
                                                 QMessageBox::StandardButtons buttons)>;

QMessageBox::StandardButton show(QWidget *parent, const QString &text,
                                 QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                 QMessageBox::Icon icon = QMessageBox::Warning);

// While it holds a replacement, no real box is shown.
BoxSeam &seam();

} // namespace MessageBox
