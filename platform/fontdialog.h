#pragma once

#include <QFont>
#include <optional>

#include "platform/seam.h"

class QWidget;

// Qt's own font dialog, not the desktop's: a native chooser may lack underline and
// strike-out. Tests put an answer in its place.
namespace FontDialog {

using ChooseSeam = Seam<std::optional<QFont>(const QFont &initial)>;

// The chosen font, or nothing when cancelled.
std::optional<QFont> choose(QWidget *parent, const QFont &initial);
// While it holds a replacement, no real dialog is shown.
ChooseSeam &seam();

} // namespace FontDialog
