#pragma once

#include <QUrl>
#include <functional>

// Opens files and addresses with the desktop's own programs. Tests replace the opener.
namespace Shell {

bool open(const QUrl &url);
void setOpener(std::function<bool(const QUrl &)> opener);

} // namespace Shell
