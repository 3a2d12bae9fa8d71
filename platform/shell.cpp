/*
 * Sends addresses to the opener seam or to QDesktopServices, and builds the message that openOrSay
 * shows when opening fails.
 */
#include "platform/shell.h"

#include <QCoreApplication>
#include <QDesktopServices>

#include "platform/messagebox.h"

namespace Shell {

bool open(const QUrl &url)
{
    if (seam().isReplaced())
        return seam().call(url);
    return QDesktopServices::openUrl(url);
}

bool openOrSay(QWidget *parent, const QUrl &url)
{
    if (open(url))
        return true;
    MessageBox::show(parent, cannotOpenText(url));
    return false;
}

QString cannotOpenText(const QUrl &url)
{
    // For a mailto address only its path, the bare address, is shown; any other address is shown
    // whole through toDisplayString.
    if (url.scheme() == QLatin1String("mailto"))
        return QCoreApplication::translate("Shell", "没有找到可以写邮件的程序。请用您的邮箱给这个地址写信：\n\n%1")
            .arg(url.path());
    return QCoreApplication::translate("Shell", "没有找到可以打开这个地址的程序。请复制这个地址，在浏览器中打开：\n\n%1")
        .arg(url.toDisplayString());
}

OpenerSeam &seam()
{
    static OpenerSeam opener;
    return opener;
}

} // namespace Shell
