#include "platform/shell.h"

#include <QDesktopServices>

namespace Shell {

namespace {

std::function<bool(const QUrl &)> &currentOpener()
{
    static std::function<bool(const QUrl &)> opener;
    return opener;
}

} // namespace

bool open(const QUrl &url)
{
    if (currentOpener())
        return currentOpener()(url);
    return QDesktopServices::openUrl(url);
}

void setOpener(std::function<bool(const QUrl &)> opener)
{
    currentOpener() = std::move(opener);
}

} // namespace Shell
