#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// Which field of a row holds which part of an entry. A header row names its columns in
// English or Chinese, in any case and order; without one the order is word, transcription,
// meaning, lesson (a plain list: word, meaning).
class WordListColumns
{
public:
    enum Column { Word, Phonetic, Meaning, Lesson, ColumnCount };

    static WordListColumns standard();
    static WordListColumns wordAndMeaning();

    // The columns a header row names; false when the row is not a header: its word column
    // unnamed, or nothing else named beside it (a list may well begin with the word "word").
    static bool fromHeader(const std::vector<std::string> &fields, WordListColumns *columns);

    // The column a header text names, or ColumnCount.
    static Column columnOf(std::string_view headerText);
    static const char *name(Column column);   // "word", "phonetic", "meaning", "lesson"

    // The field index of a column, -1 when no field holds it.
    int field(Column column) const { return m_fields[column]; }
    void setField(Column column, int field) { m_fields[column] = field; }
    // Fields of a header that name no column and are left out.
    const std::vector<int> &ignoredFields() const { return m_ignored; }
    // The fields a row may hold without some being left over: the header's, or the columns'.
    int fieldsUsed() const;
    int width() const { return m_width > 0 ? m_width : fieldsUsed(); }
    // "word, phonetic, meaning, lesson" in the order of the fields.
    std::string describe() const;
    bool fromHeaderRow() const { return m_bHeader; }
    // Whether the first row names the columns and is no entry; width: the fields a row has.
    void setHeaderRow(bool header, int width)
    {
        m_bHeader = header;
        m_width = width;
    }

private:
    std::array<int, ColumnCount> m_fields{{-1, -1, -1, -1}};
    std::vector<int> m_ignored;
    bool m_bHeader = false;
    int m_width = 0;
};
