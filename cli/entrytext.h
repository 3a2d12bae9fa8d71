#pragma once

#include <string>
#include <string_view>

// Converts entry texts between the library's bytes and the UTF-8 of the CSV form.
// Words and meanings are GBK. The transcription holds codes of the phonetic font, not
// text: each byte becomes the character of the same number (U+0000 to U+00FF), so that
// every transcription survives the trip whatever its bytes.
namespace EntryText {

// False when some bytes are not GBK; they are then replaced by U+FFFD.
bool gbkToUtf8(const std::string &gbk, std::string *utf8);
std::string codesToUtf8(const std::string &codes);

// On failure *problem says why, in a short phrase without the column's name.
bool utf8ToGbk(std::string_view utf8, std::string *gbk, std::string *problem);
bool utf8ToCodes(std::string_view utf8, std::string *codes, std::string *problem);

// The text in quotes for a one-line message: control characters escaped, long text cut.
std::string quoted(std::string_view utf8);

} // namespace EntryText
