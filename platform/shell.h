#pragma once

#include <QUrl>

#include "platform/seam.h"

// Opens files and addresses with the desktop's own programs. Tests put an opener of
// their own in its place.
namespace Shell {

using OpenerSeam = Seam<bool(const QUrl &url)>;

bool open(const QUrl &url);
// While it holds a replacement, nothing is handed to the desktop.
OpenerSeam &seam();

} // namespace Shell
