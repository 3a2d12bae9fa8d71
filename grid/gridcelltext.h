#pragma once

#include <QString>

class CWordItem;

// The text of one cell of the grid, as a person reads it: the row number, the word and the
// meaning decoded from GBK, the transcription as phonetic symbols, the lesson as a number.
// Columns are 0 (the number column) to 4 (lesson). A field may hold a hundred megabytes: past
// kMostCharacters it is cut off with "…", so that a screen reader asking for a cell costs
// no more than a page of text.
namespace GridCellText {

constexpr qsizetype kMostCharacters = 4096;

QString of(const CWordItem &item, int row, int column);

} // namespace GridCellText
