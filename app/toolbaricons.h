#pragma once

#include <QIcon>

// Toolbar images: the desktop theme's icon where it has one, else our own 16 × 20 drawing.
namespace ToolBarIcons {

QIcon icon(int commandId);
// Our own drawing, whatever the theme offers.
QPixmap drawn(int commandId);

} // namespace ToolBarIcons
