#pragma once

#include <QString>

class CWordItem;

// The whole text of one cell of the grid, as a person reads it: the row number, the word
// and the meaning decoded from GBK, the transcription as phonetic symbols, the lesson as a
// number. Columns are 0 (the number column) to 4 (lesson).
namespace GridCellText {

QString of(const CWordItem &item, int row, int column);

} // namespace GridCellText
