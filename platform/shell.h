#pragma once

#include <QUrl>

#include "platform/seam.h"

class QWidget;

// Opens files and addresses with the desktop's own programs. Tests put an opener of
// their own in its place.
namespace Shell {

using OpenerSeam = Seam<bool(const QUrl &url)>;

bool open(const QUrl &url);
// As open(), and when the desktop has no program for the address (no mail program, no
// browser), says so in a message box that shows the address, selectable for copying.
bool openOrSay(QWidget *parent, const QUrl &url);
// What that message box says for the address.
QString cannotOpenText(const QUrl &url);
// While it holds a replacement, nothing is handed to the desktop.
OpenerSeam &seam();

} // namespace Shell
