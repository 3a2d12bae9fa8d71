/*
 * Each reader converts an edit's text and writes through the out-pointer only on success.
 * Otherwise it hands a message to refuse, which brings the field into view, shows the message over
 * the dialog, focuses the edit and selects its text, then returns false.
 */
#include "ui/fieldreader.h"

#include <QCoreApplication>
#include <QLineEdit>

#include "model/phoneticsymbols.h"
#include "platform/messagebox.h"
#include "platform/textcodec.h"
#include "platform/validationtexts.h"

bool FieldReader::text(QLineEdit *edit, const QString &caption, std::string *gbk, int maxBytes)
{
    std::string bytes;
    if (!TextCodec::toGbk(edit->text(), &bytes))
        return refuse(edit, ValidationTexts::textNotGbk(caption));
    // A negative maxBytes means no limit; the limit counts GBK bytes, so a Chinese character
    // counts as two.
    if (maxBytes >= 0 && int(bytes.size()) > maxBytes)
        return refuse(edit, ValidationTexts::textTooLong(caption, maxBytes));
    *gbk = std::move(bytes);
    return true;
}

bool FieldReader::printedText(QLineEdit *edit, const QString &caption, std::string *gbk)
{
    std::string bytes;
    if (!TextCodec::toGbk(edit->text(), &bytes))
        return refuse(edit, ValidationTexts::printedTextNotGbk(caption));
    *gbk = std::move(bytes);
    return true;
}

bool FieldReader::phonetic(QLineEdit *edit, std::string *codes)
{
    std::string converted;
    PhoneticSymbols::Refusal refusal;
    // The refusal carries the character that has no code, and describe turns it into readable text
    // for the message.
    if (!PhoneticSymbols::toCodes(edit->text().toStdString(), &converted, &refusal))
        return refuse(edit, QCoreApplication::translate("FieldReader", "音标中的字符“%1”没有对应的音标代码。")
                                .arg(QString::fromStdString(PhoneticSymbols::describe(refusal.character))));
    *codes = std::move(converted);
    return true;
}

bool FieldReader::integer(QLineEdit *edit, int low, int high, int *value)
{
    QString message;
    const std::optional<int> number = ValidationTexts::readInteger(edit->text(), low, high, &message);
    if (!number)
        return refuse(edit, message);
    *value = *number;
    return true;
}

bool FieldReader::refuse(QLineEdit *edit, const QString &message)
{
    // Runs before the message box, so the refused field is already visible while its message is
    // read.
    if (m_showField)
        m_showField(edit);
    MessageBox::show(m_dialog, message);
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    return false;
}
