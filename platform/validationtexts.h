#pragma once

#include <QString>
#include <optional>

// The messages every dialog of the program gives for a field that must hold a whole number,
// and the one reading of such a field.
namespace ValidationTexts {

// "请输入一个整数。": the text is not a whole number.
QString notAnInteger();
// "请输入一个介于 low 和 high 之间的整数。": a whole number outside the range.
QString outOfRange(int low, int high);

// The field's whole number when it is one within low to high (spaces around it allowed);
// otherwise nothing, with the message that says why.
std::optional<int> readInteger(const QString &text, int low, int high, QString *message = nullptr);

} // namespace ValidationTexts
