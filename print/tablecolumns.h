#pragma once

#include <array>

// Where the columns of the printed table go across the type area. Every column is as wide
// as its caption and its widest text; the meaning takes what is left. When the word and the
// transcription would leave the meaning less than a third of the room, they give up width
// (never below their captions) and their texts wrap in their cells instead. Lengths are
// device pixels.
class TableColumns
{
public:
    enum Column { Number, Word, Phonetic, Meaning, Lesson, ColumnCount };
    struct Want
    {
        bool shown = false;
        int caption = 0;
        int content = 0;
    };
    using Wants = std::array<Want, ColumnCount>;

    TableColumns() = default;
    // gap: the space between two columns.
    TableColumns(const Wants &wants, int left, int right, int gap);

    bool shown(Column column) const { return m_wants[column].shown; }
    int left(Column column) const { return m_lefts[column]; }
    int width(Column column) const { return m_widths[column]; }
    // The table's left and right edges: the first and last shown columns' outer edges.
    int tableLeft() const { return m_nLeft; }
    int tableRight() const { return m_nRight; }

private:
    void shareRoom(int room);

    Wants m_wants{};
    std::array<int, ColumnCount> m_lefts{};
    std::array<int, ColumnCount> m_widths{};
    int m_nLeft = 0;
    int m_nRight = 0;
};
