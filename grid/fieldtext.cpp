/*
 * Turns an entry's stored fields into grid text. whole converts a field in full for editing, and
 * byteCount gives the raw stored sizes. start converts only as many characters as a cell's width
 * can show, then elides the rest.
 */
#include "grid/fieldtext.h"

#include "model/phoneticsymbols.h"
#include "model/worditem.h"
#include "platform/textcodec.h"
#include "platform/visibletext.h"

namespace FieldText {

QString whole(const CWordItem &item, int column)
{
    switch (column) {
    case 1: return TextCodec::fromGbk(item.word());
    case 2: return QString::fromUtf8(PhoneticSymbols::toSymbols(item.phonetic()));
    case 3: return TextCodec::fromGbk(item.meaning());
    // Any column other than 1 to 3 is read as the lesson.
    default: return QString::number(item.GetLesson());
    }
}

size_t byteCount(const CWordItem &item, int column)
{
    switch (column) {
    case 1: return item.word().size();
    case 2: return item.phonetic().size();
    case 3: return item.meaning().size();
    default: return 0;
    }
}

QString start(const CWordItem &item, int column, const QFontMetrics &metrics, int width)
{
    // Capping the characters first keeps a very long field from being decoded whole just to paint
    // one cell. Column 2 reads the phonetic codes, column 1 the word, and any other column the
    // meaning.
    const qsizetype most = VisibleText::charactersFor(width);
    const VisibleText::Start start = column == 2 ? VisibleText::phoneticSymbols(item.phonetic(), most)
                                                 : VisibleText::fromGbk(column == 1 ? item.word() : item.meaning(), most);
    return VisibleText::elided(start, metrics, width);
}

} // namespace FieldText
