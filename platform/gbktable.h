#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <string_view>

// GBK double-byte characters looked up in tables made once from Qt's own GBK converter, for
// the common case: text of ASCII and of characters whose two bytes come back unchanged
// from a round trip. Any other text is left to the converter, so that results never differ
// from it; the tables only spare opening and running it for every field.
namespace GbkTable {

// Appends the text of the bytes; false, with out unchanged in length, when some byte is
// not ASCII or part of a character that round-trips.
bool decode(std::string_view gbk, QString *out);
bool decodeToUtf8(std::string_view gbk, std::string *out);

// The GBK bytes of the text; false when some character has no such round-trip code.
bool encode(QStringView text, std::string *out);
bool encodeUtf8(std::string_view utf8, std::string *out);

} // namespace GbkTable
