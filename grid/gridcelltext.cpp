#include "grid/gridcelltext.h"

#include "model/phoneticsymbols.h"
#include "model/worditem.h"
#include "platform/textcodec.h"

namespace GridCellText {

QString of(const CWordItem &item, int row, int column)
{
    switch (column) {
    case 0: return QString::number(row);
    case 1: return TextCodec::fromGbk(item.word());
    case 2: return QString::fromUtf8(PhoneticSymbols::toSymbols(item.phonetic()));
    case 3: return TextCodec::fromGbk(item.meaning());
    case 4: return QString::number(item.GetLesson());
    default: return QString();
    }
}

} // namespace GridCellText
