#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Converts entry texts between the library's bytes and the UTF-8 of the CSV form.
// Words and meanings are GBK. The transcription holds codes of the phonetic font, not
// text. In the Codes form each byte becomes the character of the same number (U+0000 to
// U+00FF), so that every transcription survives the trip whatever its bytes; in the
// Symbols form it becomes the phonetic symbols the program shows, read back as canonical
// codes.
namespace EntryText {

enum class PhoneticForm { Codes, Symbols };

// False when some bytes are not GBK; they are then replaced by U+FFFD.
bool gbkToUtf8(std::string_view gbk, std::string *utf8);
std::string codesToUtf8(std::string_view codes);
std::string phoneticToUtf8(std::string_view codes, PhoneticForm form);

// Why a text cannot be converted: a short phrase without the column's name, naming the
// character it is about, and that character's byte offset in the UTF-8 text.
struct TextProblem
{
    std::string message;
    size_t offset = 0;
    char32_t character = 0;   // the character it is about; 0 for bytes that are not UTF-8
};

bool utf8ToGbk(std::string_view utf8, std::string *gbk, TextProblem *problem);
// The same, with "?" for each character GBK has no form for; *replaced counts them.
bool utf8ToGbkReplacing(std::string_view utf8, std::string *gbk, size_t *replaced, TextProblem *problem);
bool utf8ToCodes(std::string_view utf8, std::string *codes, TextProblem *problem);
bool symbolsToCodes(std::string_view utf8, std::string *codes, TextProblem *problem);
bool utf8ToPhonetic(std::string_view utf8, PhoneticForm form, std::string *codes, TextProblem *problem);

// The text in quotes for a one-line message: control characters escaped, long text cut.
std::string quoted(std::string_view utf8);

} // namespace EntryText
