#include "platform/fontdialog.h"

#include <QFontDialog>

#include "platform/normalcursorscope.h"

namespace FontDialog {

std::optional<QFont> choose(QWidget *parent, const QFont &initial)
{
    if (seam().isReplaced())
        return seam().call(initial);
    NormalCursorScope arrow;
    bool ok = false;
    const QFont font =
        QFontDialog::getFont(&ok, initial, parent, QStringLiteral("字体"), QFontDialog::DontUseNativeDialog);
    if (!ok)
        return std::nullopt;
    return font;
}

ChooseSeam &seam()
{
    static ChooseSeam dialogs;
    return dialogs;
}

} // namespace FontDialog
