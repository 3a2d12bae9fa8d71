/*
 * Draws the font page's sample sheet at fixed pixel positions. setFonts turns each print record
 * into its point-size screen font and schedules a repaint, and paintPreview lays out header, word,
 * bracketed transcription, meaning and footer from top to bottom, each line placed below the
 * measured height of the one above. paintEvent only hands its painter to paintPreview, which takes
 * any painter.
 */
#include "print/fontpreview.h"

#include <QFontMetrics>
#include <QPainter>

#include "model/phoneticsymbols.h"
#include "print/previewsheet.h"

FontPreview::FontPreview(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(PreviewSheet::kSize);
    setAccessibleName(tr("字体预览"));
}

void FontPreview::setFonts(const LogFont &header, const LogFont &footer, const LogFont &word,
                           const LogFont &phonetic, const LogFont &text)
{
    m_header = header.toPointFont();
    m_footer = footer.toPointFont();
    m_word = word.toPointFont();
    m_phonetic = phonetic.toPointFont();
    m_text = text.toPointFont();
    update();
}

void FontPreview::paintPreview(QPainter &painter) const
{
    PreviewSheet::drawSheet(painter, palette().color(QPalette::Window));
    PreviewSheet::drawShadow(painter);
    painter.setPen(QPen(Qt::black, 1));
    // Each text with its top-left corner at (x, y); its height is what it returns.
    const auto write = [&](const QFont &font, int x, int y, const QString &text) {
        painter.setFont(font);
        const QFontMetrics metrics(font, painter.device());
        // drawText places text by its baseline, so adding the ascent puts the text's top at y.
        painter.drawText(QPoint(x, y + metrics.ascent()), text);
        return metrics.height();
    };
    const int th = write(m_header, 5, 5, tr("页眉"));
    // The header rule runs 5 pixels below the header text's bottom.
    painter.drawLine(5, th + 10, 134, th + 10);
    const int tw = write(m_word, 5, th + 15, QStringLiteral("welcome"));
    // The transcription line's top, 5 pixels under the word: with a header height of 14 and a word
    // height of 20, the word's top is 29 and y2 is 14 + 15 + 20 + 5 = 54.
    const int y2 = th + 15 + tw + 5;
    const QFontMetrics text(m_text, painter.device());
    write(m_text, 5, y2, QStringLiteral("["));
    const QString symbols = QString::fromStdString(PhoneticSymbols::toSymbols("5welkEm"));
    // "[" starts at x = 5, so starting the symbols at its advance plus 7 leaves a 2-pixel gap
    // after it.
    const int symbolsLeft = text.horizontalAdvance(QLatin1Char('[')) + 7;
    write(m_phonetic, symbolsLeft, y2, symbols);
    // The symbols' width is measured in the phonetic font, since that is the font they are drawn
    // in; "]" follows 2 pixels after them.
    const int closeLeft = symbolsLeft + QFontMetrics(m_phonetic, painter.device()).horizontalAdvance(symbols) + 2;
    const int tb = write(m_text, closeLeft, y2, QStringLiteral("]"));
    write(m_text, 5, y2 + tb + 5, QStringLiteral("n.欢迎"));
    const int tf = QFontMetrics(m_footer, painter.device()).height();
    // Placing the footer by its own height keeps its bottom at y = 145 whatever the footer font's
    // size.
    write(m_footer, 5, 145 - tf, tr("页脚"));
    // The footer rule sits 2 pixels above the footer text's top.
    painter.drawLine(5, 143 - tf, 134, 143 - tf);
}

void FontPreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintPreview(painter);
}
