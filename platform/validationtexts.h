#pragma once

#include <QCoreApplication>
#include <QString>
#include <optional>

// The messages with which every dialog refuses a value that it reads back from a control,
// so that all dialogs word them alike, and the one reading of a whole-number field.
namespace ValidationTexts {

// "请输入一个整数。": the text is not a whole number.
QString notAnInteger();
// "请输入一个介于 low 和 high 之间的整数。": a whole number outside the range.
QString outOfRange(int low, int high);

// The field's whole number when it is one within low to high (spaces around it allowed);
// otherwise nothing, with the message that says why.
std::optional<int> readInteger(const QString &text, int low, int high, QString *message = nullptr);

// The text is longer than maximum bytes of GBK.
inline QString textTooLong(const QString &field, int maximum)
{
    return QCoreApplication::translate("ValidationTexts", "%1最多只能有 %2 个字节（一个汉字占两个字节）。").arg(field).arg(maximum);
}

// GBK has no code for some character of a text that goes into the library.
inline QString textNotGbk(const QString &field)
{
    return QCoreApplication::translate("ValidationTexts", "%1中有 GBK 编码无法表示的字符，不能保存到词库中。").arg(field);
}

inline QString printedTextNotGbk(const QString &field)
{
    return QCoreApplication::translate("ValidationTexts", "%1中有 GBK 编码无法表示的字符，请改用其他字符。").arg(field);
}

} // namespace ValidationTexts
