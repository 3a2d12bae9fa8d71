/*
 * Gives each grid cell's readable text. Column 0 shows the grid row number and text fields are
 * capped at kMostCharacters with an ellipsis. The lesson shows as a number, and any other column
 * gives empty text.
 */
#include "grid/gridcelltext.h"

#include "model/worditem.h"
#include "platform/visibletext.h"

namespace GridCellText {

QString of(const CWordItem &item, int row, int column)
{
    switch (column) {
    case 0: return QString::number(row);
    case 1: return VisibleText::fromGbk(item.word(), kMostCharacters).withEllipsis();
    case 2: return VisibleText::phoneticSymbols(item.phonetic(), kMostCharacters).withEllipsis();
    case 3: return VisibleText::fromGbk(item.meaning(), kMostCharacters).withEllipsis();
    case 4: return QString::number(item.GetLesson());
    default: return QString();
    }
}

} // namespace GridCellText
