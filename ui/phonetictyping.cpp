/*
 * Turns phonetic-font codes typed into a line edit into their symbols. Once attach is called, each
 * user edit rewrites the text through PhoneticSymbols.
 */
#include "ui/phonetictyping.h"

#include <QLineEdit>

#include "model/phoneticsymbols.h"

namespace PhoneticTyping {

void showTypedCodesAsSymbols(QLineEdit &edit)
{
    const QString shown = QString::fromStdString(PhoneticSymbols::showTypedCodes(edit.text().toStdString()));
    if (shown == edit.text())
        return;
    // setText moves the caret to the end and clears the modified flag, so the caret is put back
    // and the flag set again.
    const int caret = edit.cursorPosition();
    edit.setText(shown);
    edit.setCursorPosition(caret);
    edit.setModified(true);
}

QString typedAsSymbols(const QString &typed)
{
    return QString::fromStdString(PhoneticSymbols::showTypedCodes(typed.toStdString()));
}

void attach(QLineEdit &edit)
{
    QObject::connect(&edit, &QLineEdit::textEdited, &edit, [&edit] { showTypedCodesAsSymbols(edit); });
}

} // namespace PhoneticTyping
