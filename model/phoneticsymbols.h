#pragma once

#include <string>
#include <string_view>

// Transcriptions are stored as the byte codes of a phonetic font ("5welkEm"); people see
// and type Unicode phonetic symbols ("ˈwelkəm"). Texts here are UTF-8.
//
// Codes to symbols: each byte gives one symbol. The codes of the font give theirs,
// every other printable ASCII byte stands for itself, and any other byte shows as ⟨HH⟩
// with its two hex digits, so that nothing is hidden and nothing looks like a code.
//
// Symbols to codes: each symbol gives its code, ⟨HH⟩ its byte; a few symbols that
// dictionaries use for the same sounds are taken too. A character without a code is
// refused. The mapping is not one to one (7 and 9 both show ˌ), so an edit keeps the
// bytes of the unchanged start and end of a transcription and converts only the middle.
namespace PhoneticSymbols {

// The symbol form of stored codes.
std::string toSymbols(std::string_view codes);

// The symbol one byte shows as.
std::string symbolOf(unsigned char code);

struct Refusal
{
    char32_t character = 0;
    size_t offset = 0;   // in code points from the start of the text
};

// The canonical codes of a text of symbols; false, with the first character that has no
// code, when there is one.
bool toCodes(std::string_view symbols, std::string *codes, Refusal *refusal = nullptr);

// The codes for symbols typed over the symbol form of oldCodes: the start and the end
// that still show as they did keep their bytes, the rest takes canonical codes.
bool edit(std::string_view oldCodes, std::string_view symbols, std::string *codes,
          Refusal *refusal = nullptr);

// The text with every code typed into it shown as its symbol ("5welkEm" as "ˈwelkəm"),
// one symbol for one character; a byte shown as ⟨HH⟩ stays as it is.
std::string showTypedCodes(std::string_view symbols);

// For a symbol that dictionaries write for a sound the font writes otherwise ("ɛ", "ʤ"),
// the symbols its codes show as ("e", "dʒ"); empty for any other character.
std::string aliasTarget(char32_t character);

// A capital letter that the font uses as the code of another symbol ('A' for æ, 'W' for θ):
// in a text of symbols it stands for nothing but a slip. The symbol it stands for, or 0.
char32_t fontLetterSymbol(char32_t character);

// The code points of UTF-8 text; a byte that is not UTF-8 becomes U+FFFD.
std::u32string codePoints(std::string_view text);

// The character as people name it: "ʘ (U+0298)".
std::string describe(char32_t character);

// The symbols accepted in typing besides the printable ASCII letters, each with its
// codes, for the help text: "ˈ 5", "ʤ dV", ...
const char *const *acceptedSymbols();

} // namespace PhoneticSymbols
