/*
 * Runs Qt's font dialog, or a test's replacement, and reports both the font the dialog started
 * from and the one that was taken.
 */
#include "platform/fontdialog.h"

#include <QCoreApplication>
#include <QFontDialog>

#include "platform/normalcursorscope.h"

namespace FontDialog {

std::optional<Choice> choose(QWidget *parent, const QFont &initial)
{
    if (seam().isReplaced()) {
        const std::optional<QFont> chosen = seam().call(initial);
        // A replacement has no dialog to adjust the font, so the initial font counts as the one
        // shown.
        return chosen ? std::optional<Choice>(Choice{initial, *chosen}) : std::nullopt;
    }
    NormalCursorScope arrow;
    QFontDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("fontDialog"));
    dialog.setWindowTitle(QCoreApplication::translate("FontDialog", "字体"));
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    dialog.setCurrentFont(initial);
    // Read back after setCurrentFont because the dialog may have adjusted the font to one it can
    // show.
    const QFont shown = dialog.currentFont();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return Choice{shown, dialog.selectedFont()};
}

ChooseSeam &seam()
{
    static ChooseSeam dialogs;
    return dialogs;
}

} // namespace FontDialog
