#pragma once

#include <cstddef>
#include <string_view>

// Byte-level helpers for GBK text. The trail byte of a double-byte character can be an
// ASCII letter, so case is folded only on bytes that stand for themselves.
namespace GbkText {

// True for a byte that starts a double-byte character.
inline bool isLeadByte(unsigned char c)
{
    return c >= 0x81 && c <= 0xFE;
}

// The length in bytes of the text's first maxCharacters characters: a lead byte and the
// byte after it are one character, any other byte is one on its own.
size_t prefixLength(std::string_view text, size_t maxCharacters);

// Compares two texts, ignoring the case of ASCII letters.
bool equalsIgnoringCase(std::string_view a, std::string_view b);

} // namespace GbkText
