#pragma once

#include <QString>

// The messages with which every dialog refuses a value that it reads back from a control,
// so that all dialogs word them alike.
namespace ValidationTexts {

// The control does not hold an integer.
inline QString integerExpected()
{
    return QStringLiteral("请输入一个整数。");
}

// The integer lies outside minimum to maximum.
inline QString integerOutOfRange(int minimum, int maximum)
{
    return QStringLiteral("请输入一个介于 %1 和 %2 之间的整数。").arg(minimum).arg(maximum);
}

// The text is longer than maximum bytes of GBK.
inline QString textTooLong(const QString &field, int maximum)
{
    return QStringLiteral("%1最多只能有 %2 个字节（一个汉字占两个字节）。").arg(field).arg(maximum);
}

// GBK has no code for some character of the text.
inline QString textNotGbk(const QString &field)
{
    return QStringLiteral("%1中有 GBK 编码无法表示的字符，不能保存到词库中。").arg(field);
}

} // namespace ValidationTexts
