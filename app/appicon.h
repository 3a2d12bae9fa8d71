#pragma once

#include <QIcon>
#include <QImage>

// The program's icon: one drawing, res/icons/lexicarium.svg, in the resources. The window
// icon and the PNG files installed into the desktop's icon theme are all renders of it.
namespace AppIcon {

// The sizes it is rendered at, in pixels square: those that icon themes and window
// managers commonly ask for.
inline constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The drawing at size × size pixels on a transparent ground.
QImage render(int size);
// The drawing as an icon, rendered at each of the sizes above when first asked for, so
// that no size is scaled from another.
QIcon icon();

} // namespace AppIcon
