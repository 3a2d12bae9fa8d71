/*
 * Converts between the font's byte codes and UTF-8 symbol text, with kCodes and kAliases driving
 * both directions. decode turns UTF-8 into code points. symbolsOf gives the code points one byte
 * shows as, and codesAt reads one symbol back into bytes. convert runs codesAt over a range and
 * reports the first character it cannot take. toSymbols goes from bytes to symbols, and toCodes
 * goes back. edit first matches the old bytes' symbols against the typed text at both ends, then
 * converts only the middle.
 */
#include "model/phoneticsymbols.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace PhoneticSymbols {

namespace {

// One font byte and the single symbol it shows.
struct CodeSymbol
{
    char code;
    char32_t symbol;
};

// The font's codes; the first code of a symbol is the one typing gives.
const CodeSymbol kCodes[] = {
    {'5', U'\u02C8'}, {'7', U'\u02CC'}, {'9', U'\u02CC'}, {':', U'\u02D0'}, {'A', U'\u00E6'},
    {'B', U'\u0251'}, {'C', U'\u0254'}, {'E', U'\u0259'}, {'F', U'\u0283'}, {'I', U'\u026A'},
    {'J', U'\u028A'}, {'N', U'\u014B'}, {'Q', U'\u028C'}, {'R', U'\u0254'}, {'T', U'\u00F0'},
    {'U', U'u'},      {'V', U'\u0292'}, {'W', U'\u03B8'}, {'\\', U'\u025C'},
};

// A symbol that is not in kCodes and the code bytes it is typed as; there may be more than one
// byte.
struct Alias
{
    char32_t symbol;
    const char *codes;
};

// What dictionaries write for the same sounds.
const Alias kAliases[] = {
    {U'\u0261', "g"}, {U'\u0252', "C"}, {U'\u025B', "e"}, {U'\u02A4', "dV"}, {U'\u02A7', "tF"},
};

// These brackets enclose the two hex digits of a byte that has no symbol; isShownByte needs both
// of them.
constexpr char32_t kOpen = U'\u27E8';
constexpr char32_t kClose = U'\u27E9';

// Chooses a 1- to 4-byte form by the code point's range; for example U+0100 (below 0x800) becomes
// 0xC4 0x80.
void appendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// The code points of UTF-8 text; a byte that is not UTF-8 becomes U+FFFD.
std::u32string decode(std::string_view text)
{
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length: 0xxxxxxx is 1, 110xxxxx is 2, 1110xxxx is 3, 11110xxx is
        // 4; a continuation byte or any other byte gives 0.
        const int length = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        // A bad lead byte or a sequence cut short by the end gives one U+FFFD for that byte, and
        // the next byte is tried as a lead.
        if (length == 0 || i + size_t(length) > text.size()) {
            out += U'\uFFFD';
            ++i;
            continue;
        }
        // Keeps the lead byte's payload bits: for length 2 the mask is 0x7F >> 2, which is 0x1F.
        char32_t c = length == 1 ? b : b & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + size_t(k)]);
            valid = valid && (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        out += valid ? c : U'\uFFFD';
        // On a bad continuation only the lead byte is consumed, so the bytes after it are decoded
        // afresh.
        i += valid ? size_t(length) : 1;
    }
    return out;
}

// The first kCodes entry for the byte wins; otherwise printable ASCII stands for itself; any other
// byte becomes four code points, for example byte 0xC3 becomes ⟨C3⟩.
std::u32string symbolsOf(unsigned char code)
{
    // The table is searched before the printable test, because font codes such as 'A' are
    // themselves printable.
    for (const CodeSymbol &cs : kCodes) {
        if (static_cast<unsigned char>(cs.code) == code)
            return std::u32string(1, cs.symbol);
    }
    if (code >= 0x20 && code < 0x7F)
        return std::u32string(1, char32_t(code));
    static const char hex[] = "0123456789ABCDEF";
    return {kOpen, char32_t(hex[code >> 4]), char32_t(hex[code & 15]), kClose};
}

// Only uppercase digits count, as symbolsOf writes them; a lowercase digit means the group is not
// a shown byte.
int hexValue(char32_t c)
{
    if (c >= '0' && c <= '9')
        return int(c - '0');
    if (c >= 'A' && c <= 'F')
        return int(c - 'A' + 10);
    return -1;
}

// A byte without a symbol, shown as ⟨HH⟩, starts at text[i].
bool isShownByte(const std::u32string &text, size_t i)
{
    // The bound check comes before text[i + 3] is read, so a ⟨ near the end is not a shown byte.
    return text[i] == kOpen && i + 3 < text.size() && text[i + 3] == kClose && hexValue(text[i + 1]) >= 0
        && hexValue(text[i + 2]) >= 0;
}

// The canonical codes of the symbol at text[i]; how many code points it took, or 0.
size_t codesAt(const std::u32string &text, size_t i, std::string *codes)
{
    // Order of tries: shown byte, then font symbol, then alias, then printable ASCII.
    const char32_t c = text[i];
    if (isShownByte(text, i)) {
        *codes += char(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
        return 4;
    }
    for (const CodeSymbol &cs : kCodes) {
        // Table symbols that are printable ASCII are not matched here; they fall through and are
        // kept as themselves. A symbol shown by two codes takes the first one, so ˌ gives '7', not
        // '9'.
        if (cs.symbol == c && !(c >= 0x20 && c < 0x7F)) {
            *codes += cs.code;
            return 1;
        }
    }
    for (const Alias &alias : kAliases) {
        if (alias.symbol == c) {
            *codes += alias.codes;
            return 1;
        }
    }
    // A printable ASCII character that is itself a code is typed as that code.
    if (c >= 0x20 && c < 0x7F) {
        *codes += char(c);
        return 1;
    }
    // 0 makes convert refuse this character.
    return 0;
}

// Appends the codes for text[from, to). On refusal it records the character and its code-point
// offset, and codes may already hold part of the output.
bool convert(const std::u32string &text, size_t from, size_t to, std::string *codes, Refusal *refusal)
{
    for (size_t i = from; i < to;) {
        const size_t taken = codesAt(text, i, codes);
        // This also refuses a ⟨HH⟩ that would run past to, the end of the edited middle.
        if (taken == 0 || i + taken > to) {
            if (refusal)
                *refusal = {text[i], i};
            return false;
        }
        i += taken;
    }
    return true;
}

} // namespace

std::string symbolOf(unsigned char code)
{
    std::string out;
    for (char32_t c : symbolsOf(code))
        appendUtf8(out, c);
    return out;
}

std::string toSymbols(std::string_view codes)
{
    std::string out;
    // Most symbols are two UTF-8 bytes, so this reserves twice the code count.
    out.reserve(codes.size() * 2);
    for (char code : codes)
        for (char32_t c : symbolsOf(static_cast<unsigned char>(code)))
            appendUtf8(out, c);
    return out;
}

// Converts into a local string, so *codes stays untouched when the text is refused.
bool toCodes(std::string_view symbols, std::string *codes, Refusal *refusal)
{
    const std::u32string text = decode(symbols);
    std::string out;
    if (!convert(text, 0, text.size(), &out, refusal))
        return false;
    *codes = std::move(out);
    return true;
}

// For example, oldCodes "97" shows as "ˌˌ". Typed "ˌˌa" keeps both bytes and converts only "a",
// giving "97a", where toCodes would give "77a".
bool edit(std::string_view oldCodes, std::string_view symbols, std::string *codes, Refusal *refusal)
{
    const std::u32string text = decode(symbols);
    // The old bytes that still show as they did at the start, then at the end.
    size_t keptBytes = 0, at = 0;
    while (keptBytes < oldCodes.size()) {
        const std::u32string shown = symbolsOf(static_cast<unsigned char>(oldCodes[keptBytes]));
        if (text.compare(at, shown.size(), shown) != 0)
            break;
        at += shown.size();
        ++keptBytes;
    }
    size_t keptTail = 0, end = text.size();
    // The tail may only claim old bytes the prefix left over, and end must stay at or above at, so
    // the two never overlap.
    while (keptBytes + keptTail < oldCodes.size()) {
        const std::u32string shown =
            symbolsOf(static_cast<unsigned char>(oldCodes[oldCodes.size() - 1 - keptTail]));
        if (end < at + shown.size() || text.compare(end - shown.size(), shown.size(), shown) != 0)
            break;
        end -= shown.size();
        ++keptTail;
    }
    std::string out(oldCodes.substr(0, keptBytes));
    if (!convert(text, at, end, &out, refusal))
        return false;
    // keptTail bytes from the end of oldCodes; with keptTail 0 this appends nothing.
    out += oldCodes.substr(oldCodes.size() - keptTail);
    *codes = std::move(out);
    return true;
}

// Each printable ASCII character becomes the one symbol symbolsOf gives it, so "5" shows as ˈ;
// other code points stay as they are.
std::string showTypedCodes(std::string_view symbols)
{
    const std::u32string text = decode(symbols);
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // A shown byte is copied whole so that its hex digits, such as the A in ⟨A3⟩, are not
        // turned into symbols.
        if (isShownByte(text, i)) {
            for (size_t k = i; k < i + 4; ++k)
                appendUtf8(out, text[k]);
            // Together with the loop's ++i this skips all four code points.
            i += 3;
            continue;
        }
        const char32_t c = text[i];
        const std::u32string shown = c >= 0x20 && c < 0x7F ? symbolsOf((unsigned char)c) : std::u32string(1, c);
        appendUtf8(out, shown.size() == 1 ? shown[0] : c);
    }
    return out;
}

// Returns the symbols the alias's codes show as, through toSymbols; returns empty for a character
// that is not an alias.
std::string aliasTarget(char32_t character)
{
    for (const Alias &alias : kAliases) {
        if (alias.symbol == character)
            return toSymbols(alias.codes);
    }
    return {};
}

// Only capitals A–Z are looked up; a capital that is a table code gives its symbol, and any other
// gives 0.
char32_t fontLetterSymbol(char32_t character)
{
    if (character < 'A' || character > 'Z')
        return 0;
    for (const CodeSymbol &cs : kCodes) {
        if (char32_t(cs.code) == character)
            return cs.symbol;
    }
    return 0;
}

std::u32string codePoints(std::string_view text)
{
    return decode(text);
}

std::string describe(char32_t character)
{
    std::string out;
    appendUtf8(out, character);
    char code[16];
    // %04X writes at least four uppercase hex digits; longer code points use more.
    std::snprintf(code, sizeof code, " (U+%04X)", unsigned(character));
    return out + code;
}

// The list ends with nullptr, so callers stop there.
const char *const *acceptedSymbols()
{
    static const char *const list[] = {
        "ˈ 5", "ˌ 7", "ː :", "æ A", "ɑ B", "ɔ C", "ə E", "ʃ F", "ɪ I", "ʊ J", "ŋ N", "ʌ Q",
        "ð T", "ʒ V", "θ W", "ɜ \\", "ɡ g", "ɒ C", "ɛ e", "ʤ dV", "ʧ tF", nullptr,
    };
    return list;
}

} // namespace PhoneticSymbols
