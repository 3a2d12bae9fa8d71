/*
 * Words the shared validation messages and reads an integer field against them.
 */
#include "platform/validationtexts.h"

#include <QCoreApplication>

namespace ValidationTexts {

QString notAnInteger()
{
    return QCoreApplication::translate("ValidationTexts", "请输入一个整数。");
}

QString outOfRange(int low, int high)
{
    return QCoreApplication::translate("ValidationTexts", "请输入一个介于 %1 和 %2 之间的整数。").arg(low).arg(high);
}

std::optional<int> readInteger(const QString &text, int low, int high, QString *message)
{
    bool ok = false;
    // Parsing as a 64-bit value lets a number beyond int, such as 3000000000, reach the range
    // check and get the range message rather than notAnInteger.
    const qlonglong value = text.trimmed().toLongLong(&ok);
    if (!ok) {
        if (message)
            *message = notAnInteger();
        return std::nullopt;
    }
    if (value < low || value > high) {
        if (message)
            *message = outOfRange(low, high);
        return std::nullopt;
    }
    return int(value);
}

} // namespace ValidationTexts
