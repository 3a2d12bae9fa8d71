/*
 * Converts only the visible start of library text. The input is bounded before it is converted,
 * then the result is capped again and cut is recorded, so that elided can add an ellipsis even
 * when the part shown fits.
 */
#include "platform/visibletext.h"

#include <QFontMetrics>
#include <algorithm>

#include "model/gbktext.h"
#include "model/phoneticsymbols.h"
#include "platform/textcodec.h"

namespace VisibleText {

namespace {

const QChar kEllipsis(0x2026);

} // namespace

QString Start::withEllipsis() const
{
    return cut ? text + kEllipsis : text;
}

qsizetype charactersFor(int width)
{
    // Negative widths count as 0; a width of 10 allows 11 characters, the eleventh showing that
    // more follows.
    return qsizetype(std::max(width, 0)) + 1;
}

Start fromGbk(std::string_view gbk, qsizetype maxCharacters)
{
    const size_t most = size_t(std::max<qsizetype>(maxCharacters, 0));
    const size_t length = GbkText::prefixLength(gbk, most);
    Start start{TextCodec::fromGbk(gbk.substr(0, length)), length < gbk.size()};
    // A byte that is no GBK character may become more than one replacement character.
    if (start.text.size() > maxCharacters) {
        start.text.truncate(maxCharacters);
        start.cut = true;
    }
    return start;
}

Start phoneticSymbols(std::string_view codes, qsizetype maxCharacters)
{
    const size_t most = size_t(std::max<qsizetype>(maxCharacters, 0));
    // The codes are cut to most bytes before conversion, and cut is set when codes remain beyond
    // that.
    Start start{QString::fromStdString(PhoneticSymbols::toSymbols(codes.substr(0, most))), codes.size() > most};
    if (start.text.size() > maxCharacters) {
        start.text.truncate(maxCharacters);
        start.cut = true;
    }
    return start;
}

QString elided(const Start &start, const QFontMetrics &metrics, int width)
{
    return metrics.elidedText(start.withEllipsis(), Qt::ElideRight, std::max(width, 0));
}

} // namespace VisibleText
