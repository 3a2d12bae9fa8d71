#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "find/findoptions.h"

// A text searched for in GBK bytes, as words and meanings store it. A match starts on a
// character, never on the second byte of a double-byte character. Without match case only
// bytes that stand for themselves are folded: a trail byte that happens to be an ASCII
// letter is compared as it is. Whole word: the character before the match and the one
// after it are no ASCII letter or digit. Standard library only.
class GbkPattern
{
public:
    GbkPattern(std::string text, FindOptions options);

    // How far a walk through the characters of one text has got: the start of a character
    // and the start of the one before it. Successive searches in one text may share a walk
    // when their starts only grow, so that each searches only the part not yet walked.
    struct Walk
    {
        size_t character = 0;
        size_t previous = std::string_view::npos;
    };

    // Where the text first occurs at or after from.
    bool find(std::string_view text, size_t from, size_t *position, Walk *walk) const;
    bool find(std::string_view text, size_t from, size_t *position) const
    {
        Walk walk;
        return find(text, from, position, &walk);
    }
    size_t size() const { return m_text.size(); }

private:
    size_t nextCandidate(std::string_view text, size_t from) const;
    bool equalsAt(std::string_view text, size_t at) const;
    bool standsAlone(std::string_view text, size_t at, size_t previousCharacter) const;

    std::string m_text;
    std::string m_folded;      // lower-case ASCII where the byte is a character of its own
    std::vector<bool> m_trail; // the byte is the second of a double-byte character
    FindOptions m_options;
};

namespace AsciiText {

inline bool isLetterOrDigit(unsigned char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

inline char folded(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

} // namespace AsciiText
