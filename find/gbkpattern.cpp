/*
 * Searches GBK bytes for a fixed text. The constructor marks which pattern bytes are trail bytes
 * and folds the others, nextCandidate yields byte-level matches, and find keeps only those that
 * begin on a character boundary. With whole word, a kept match also has no ASCII letter or digit
 * on either side. A shared Walk lets later searches in one text resume the boundary scan instead
 * of restarting it.
 */
#include "find/gbkpattern.h"

#include "model/gbktext.h"

namespace {

// A lead byte in the last position counts as a single byte, so the walk never steps past the end
// of the text.
size_t characterLength(std::string_view text, size_t at)
{
    return GbkText::isLeadByte((unsigned char)text[at]) && at + 1 < text.size() ? 2 : 1;
}

} // namespace

GbkPattern::GbkPattern(std::string text, FindOptions options)
    : m_text(std::move(text)), m_folded(m_text), m_trail(m_text.size(), false), m_options(options)
{
    // Steps a character at a time, so the byte after a lead byte is marked as a trail byte and
    // left unfolded, even when it is an ASCII letter.
    for (size_t at = 0; at < m_text.size(); at += characterLength(m_text, at)) {
        if (characterLength(m_text, at) == 2)
            m_trail[at + 1] = true;
        else
            m_folded[at] = AsciiText::folded(m_text[at]);
    }
}

// Candidates come from a plain byte search; each is kept only when it starts on a character,
// which the walk through the characters from the field's start tells.
bool GbkPattern::find(std::string_view text, size_t from, size_t *position, Walk *walk) const
{
    size_t &character = walk->character;
    size_t &previous = walk->previous;
    for (size_t at = nextCandidate(text, from); at != std::string_view::npos; at = nextCandidate(text, at + 1)) {
        // Advances the walk up to the candidate; if the walk jumps past it, the candidate began on
        // a trail byte and the loop tries the next one.
        while (character < at) {
            previous = character;
            character += characterLength(text, character);
        }
        if (character == at && standsAlone(text, at, previous)) {
            *position = at;
            return true;
        }
    }
    return false;
}

size_t GbkPattern::nextCandidate(std::string_view text, size_t from) const
{
    if (m_options.matchCase)
        return text.find(m_text, from);
    // Guards the unsigned subtraction: a from beyond the end, or too few bytes left, gives npos
    // instead of wrapping round.
    if (from > text.size() || text.size() - from < m_text.size())
        return std::string_view::npos;
    for (size_t at = from; at + m_text.size() <= text.size(); ++at)
        if (equalsAt(text, at))
            return at;
    return std::string_view::npos;
}

bool GbkPattern::equalsAt(std::string_view text, size_t at) const
{
    for (size_t i = 0; i < m_text.size(); ++i) {
        const char c = text[at + i];
        if (m_trail[i] ? c != m_text[i] : AsciiText::folded(c) != m_folded[i])
            return false;
    }
    return true;
}

bool GbkPattern::standsAlone(std::string_view text, size_t at, size_t previousCharacter) const
{
    if (!m_options.wholeWord)
        return true;
    // Only a one-byte previous character can be an ASCII letter or digit; npos means the match
    // starts the text and nothing precedes it.
    if (previousCharacter != std::string_view::npos && at - previousCharacter == 1 &&
        AsciiText::isLetterOrDigit((unsigned char)text[previousCharacter]))
        return false;
    const size_t end = at + m_text.size();
    return end >= text.size() || !AsciiText::isLetterOrDigit((unsigned char)text[end]);
}
