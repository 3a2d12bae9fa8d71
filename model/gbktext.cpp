/*
 * Walks GBK text one character at a time, where a lead byte and the byte after it form one
 * character. It uses this to measure prefixes and to compare texts with only standalone ASCII
 * letters folded.
 */
#include "model/gbktext.h"

namespace GbkText {

namespace {

char foldedAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

} // namespace

size_t prefixLength(std::string_view text, size_t maxCharacters)
{
    size_t at = 0;
    // A lead byte at the very end counts as one character on its own. For example, bytes 0xB0 0xA1
    // 'x' with maxCharacters 2 give 3.
    for (size_t characters = 0; characters < maxCharacters && at < text.size(); ++characters)
        at += isLeadByte(static_cast<unsigned char>(text[at])) && at + 1 < text.size() ? 2 : 1;
    return at;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // The sizes are equal, so stepping past a pair in a stays in step with b. If b differs at
        // either byte of the pair, the byte test fails.
        if (isLeadByte(static_cast<unsigned char>(a[i])) && i + 1 < a.size()) {
            // A double-byte character matches only byte for byte.
            if (a[i] != b[i] || a[i + 1] != b[i + 1])
                return false;
            ++i;
        } else if (foldedAscii(a[i]) != foldedAscii(b[i])) {
            return false;
        }
    }
    return true;
}

} // namespace GbkText
