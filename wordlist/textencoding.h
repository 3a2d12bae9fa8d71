#pragma once

#include <string>
#include <string_view>

// The encodings a word list may come in. The choice is a guess from the first bytes: a byte
// order mark names UTF-8 or UTF-16; otherwise text that is valid UTF-8 is taken as UTF-8 and
// anything else as GBK, read as GB18030, its superset, so that no GBK file is refused.
namespace TextEncoding {

enum class Encoding { Auto, Utf8, Utf16LittleEndian, Utf16BigEndian, Gbk };

// What the start of the data says. more: the data goes on after these bytes, so a character
// cut at their end is not held against UTF-8.
Encoding detect(std::string_view start, bool more);

bool isValidUtf8(std::string_view text, bool more);

// The name people know it by ("UTF-8", "UTF-16", "GBK") and the words that name it on a
// command line ("utf-8", "utf8", "utf-16", "gbk", "gb18030", "auto").
const char *name(Encoding encoding);
bool parse(std::string_view word, Encoding *encoding);

} // namespace TextEncoding
