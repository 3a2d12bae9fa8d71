#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

class QWidget;

// Every message box of the program goes through here, so that tests can record the text
// and give the answer instead of a user.
namespace MessageBox {

using Handler = std::function<QMessageBox::StandardButton(
    QWidget *parent, const QString &text, QMessageBox::StandardButtons buttons)>;

QMessageBox::StandardButton show(QWidget *parent, const QString &text,
                                 QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                 QMessageBox::Icon icon = QMessageBox::Warning);

// Replaces the real boxes; an empty handler restores them.
void setHandler(Handler handler);

} // namespace MessageBox
