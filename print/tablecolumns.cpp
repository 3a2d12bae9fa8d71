/*
 * Lays out the table columns from each column's wanted widths. A shown column starts at
 * max(caption, content); hidden ones get 0. The gaps and the fixed number and lesson widths come
 * out of the room, shareRoom splits the rest among word, transcription and meaning, and a
 * left-to-right pass places the columns.
 */
#include "print/tablecolumns.h"

#include <algorithm>

TableColumns::TableColumns(const Wants &wants, int left, int right, int gap) : m_wants(wants), m_nLeft(left)
{
    int shownCount = 0;
    int room = right - left;
    for (int c = 0; c < ColumnCount; ++c) {
        m_widths[c] = wants[c].shown ? std::max(wants[c].caption, wants[c].content) : 0;
        shownCount += wants[c].shown;
    }
    // Gaps fall only between shown columns: with three shown there are two gaps.
    room -= gap * std::max(0, shownCount - 1);
    room -= m_widths[Number] + m_widths[Lesson];
    shareRoom(room);
    int x = left;
    for (int c = 0; c < ColumnCount; ++c) {
        m_lefts[c] = x;
        if (wants[c].shown) {
            // Ends at the last shown column's right edge; with no column shown it keeps its
            // initial 0. A hidden column's left is the x the next shown column starts at.
            m_nRight = x + m_widths[c];
            x = m_nRight + gap;
        }
    }
}

// The room between the number and lesson columns, shared by the word, the transcription and
// the meaning.
void TableColumns::shareRoom(int room)
{
    const Want &meaning = m_wants[Meaning];
    // The meaning is reserved a third of the room, never less than its caption. With room 900 and
    // caption 100 this gives 300 and a budget of 600. Word 500 plus transcription 200 exceed it,
    // so the transcription keeps min(200, 300) = 200, the word gets 600 − 200 = 400, and the
    // meaning gets 900 − 600 = 300.
    const int meaningLeast = meaning.shown ? std::max(meaning.caption, room / 3) : 0;
    const int budget = room - meaningLeast;
    int &word = m_widths[Word];
    int &phonetic = m_widths[Phonetic];
    if (word + phonetic > budget) {
        // The narrower of the two keeps its width when it needs no more than half.
        const bool wordNarrower = word <= phonetic;
        int &narrow = wordNarrower ? word : phonetic;
        int &wide = wordNarrower ? phonetic : word;
        const Want &narrowWant = m_wants[wordNarrower ? Word : Phonetic];
        const Want &wideWant = m_wants[wordNarrower ? Phonetic : Word];
        const int otherShown = m_wants[Word].shown && m_wants[Phonetic].shown;
        // When only one of the two is shown it may use the whole budget rather than half; a hidden
        // one is set to 0.
        narrow = narrowWant.shown ? std::max(narrowWant.caption, std::min(narrow, otherShown ? budget / 2 : budget)) : 0;
        wide = wideWant.shown ? std::max(wideWant.caption, budget - narrow) : 0;
    }
    if (meaning.shown)
        m_widths[Meaning] = std::max(meaning.caption, room - word - phonetic);
}
