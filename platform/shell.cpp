#include "platform/shell.h"

#include <QDesktopServices>

namespace Shell {

bool open(const QUrl &url)
{
    if (seam().isReplaced())
        return seam().call(url);
    return QDesktopServices::openUrl(url);
}

OpenerSeam &seam()
{
    static OpenerSeam opener;
    return opener;
}

} // namespace Shell
