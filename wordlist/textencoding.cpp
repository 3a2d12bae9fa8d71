/*
 * Guesses a word list's encoding from its first bytes, and maps encodings to and from their names.
 * Validation walks UTF-8 sequence by sequence, checking the lead byte, the narrowed second-byte
 * range and the continuation bytes. Overlong forms, surrogates and code points past U+10FFFF
 * therefore fail, and the text is taken as GBK.
 */
#include "wordlist/textencoding.h"

#include <algorithm>
#include <cctype>

namespace TextEncoding {

namespace {

size_t sequenceLength(unsigned char lead)
{
    // Leads 0x80–0xC1 (continuation bytes and overlong two-byte leads) and 0xF5–0xFF start no
    // sequence and give 0.
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// The second byte's range narrows for some leads: no overlong forms, no surrogates, nothing
// past U+10FFFF.
bool secondByteFits(unsigned char lead, unsigned char second)
{
    switch (lead) {
    // E0 80 80 would be an overlong U+0000, so after E0 the second byte must be at least A0. ED A0
    // would begin a surrogate, so after ED it stays below A0.
    case 0xE0: return second >= 0xA0 && second <= 0xBF;
    case 0xED: return second >= 0x80 && second <= 0x9F;
    case 0xF0: return second >= 0x90 && second <= 0xBF;
    case 0xF4: return second >= 0x80 && second <= 0x8F;
    default: return (second & 0xC0) == 0x80;
    }
}

} // namespace

bool isValidUtf8(std::string_view text, bool more)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(text.data());
    const size_t size = text.size();
    for (size_t i = 0; i < size;) {
        if (bytes[i] < 0x80) {
            ++i;
            continue;
        }
        const size_t length = sequenceLength(bytes[i]);
        if (length == 0)
            return false;
        for (size_t k = 1; k < length; ++k) {
            // A sequence cut off by the end of the data is accepted only when more data follows;
            // in whole text it is invalid.
            if (i + k >= size)
                return more;
            const bool fits = k == 1 ? secondByteFits(bytes[i], bytes[i + 1]) : (bytes[i + k] & 0xC0) == 0x80;
            if (!fits)
                return false;
        }
        i += length;
    }
    return true;
}

Encoding detect(std::string_view start, bool more)
{
    if (start.substr(0, 3) == "\xEF\xBB\xBF")
        return Encoding::Utf8;
    if (start.substr(0, 2) == "\xFF\xFE")
        return Encoding::Utf16LittleEndian;
    if (start.substr(0, 2) == "\xFE\xFF")
        return Encoding::Utf16BigEndian;
    // Without a byte order mark, bytes that fail UTF-8 anywhere in the start make it GBK; a start
    // of pure ASCII reads as UTF-8.
    return isValidUtf8(start, more) ? Encoding::Utf8 : Encoding::Gbk;
}

const char *name(Encoding encoding)
{
    switch (encoding) {
    case Encoding::Auto: return "auto";
    case Encoding::Utf8: return "UTF-8";
    case Encoding::Utf16LittleEndian: return "UTF-16LE";
    case Encoding::Utf16BigEndian: return "UTF-16BE";
    case Encoding::Gbk: return "GBK";
    }
    return "";
}

bool parse(std::string_view word, Encoding *encoding)
{
    std::string lower(word);
    // Lower-cases ASCII letters only, so "UTF-8" and "utf-8" match alike. A bare "utf-16" means
    // little-endian.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    static const std::pair<const char *, Encoding> names[] = {
        {"auto", Encoding::Auto},         {"utf-8", Encoding::Utf8},
        {"utf8", Encoding::Utf8},         {"utf-16", Encoding::Utf16LittleEndian},
        {"utf16", Encoding::Utf16LittleEndian}, {"utf-16le", Encoding::Utf16LittleEndian},
        {"utf-16be", Encoding::Utf16BigEndian}, {"gbk", Encoding::Gbk},
        {"gb18030", Encoding::Gbk},       {"gb2312", Encoding::Gbk},
    };
    for (const auto &[text, value] : names) {
        if (lower == text) {
            *encoding = value;
            return true;
        }
    }
    return false;
}

} // namespace TextEncoding
