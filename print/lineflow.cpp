/*
 * Lays out one entry's pieces on numbered lines. Each place call tests the room left before the
 * right edge and may start a continuation line at the indent; put records a Piece at the current x
 * and moves x on by width plus gap. A field that fits on no line whole goes to wrap, which breaks
 * it with QTextLayout on the given device and adds one piece per line. Callers read pieces() and
 * lines() once every part is placed.
 */
#include "print/lineflow.h"

#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

#include "platform/visibletext.h"

LineFlow::LineFlow(int left, int right, QPaintDevice *device)
    : m_device(device), m_nRight(right), m_nIndent(left), m_nX(left) {}

void LineFlow::newLine()
{
    ++m_nLine;
    m_nX = m_nIndent;
}

void LineFlow::put(const QString &text, int font, int width, int gap)
{
    m_pieces.push_back({m_nLine, m_nX, width, text, font});
    m_nX += width + gap;
}

void LineFlow::placeBox(const QString &text, const QFontMetrics &metrics, int font, int width, int gap)
{
    // Nothing moves when x is already at the indent, so a box wider than a whole line stays on its
    // line.
    if (m_nX > m_nIndent && m_nX + metrics.horizontalAdvance(text) > m_nRight)
        newLine();
    put(text, font, width, gap);
}

void LineFlow::placeField(const VisibleText::Start &start, const QFont &qfont, const QFontMetrics &metrics, int font,
                          int gap)
{
    // A cut start always goes on to wrap, so its width is never measured.
    const int width = start.cut ? 0 : metrics.horizontalAdvance(start.text);
    if (!start.cut && m_nX + width <= m_nRight) {
        put(start.text, font, width, gap);
        return;
    }
    // Whole on a line of its own rather than broken, when it fits there.
    if (!start.cut && m_nX > m_nIndent && m_nIndent + width <= m_nRight) {
        newLine();
        put(start.text, font, width, gap);
        return;
    }
    // Too little room left to begin a long part here.
    if (m_nX > m_nIndent && (m_nRight - m_nX) * 4 < m_nRight - m_nIndent)
        newLine();
    wrap(start, qfont, metrics, font, gap);
}

void LineFlow::placeBlank(int width, int font, int gap)
{
    // A blank is clamped to a whole line's width, then placed like a box.
    width = std::min(width, m_nRight - m_nIndent);
    if (m_nX > m_nIndent && m_nX + width > m_nRight)
        newLine();
    m_pieces.push_back({m_nLine, m_nX, width, QString(), font, true});
    m_nX += width + gap;
}

// Breaks the text at word boundaries where it has them, anywhere else.
void LineFlow::wrap(const VisibleText::Start &start, const QFont &qfont, const QFontMetrics &metrics, int font,
                    int gap)
{
    QTextLayout layout(start.text, qfont, m_device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    std::vector<std::pair<int, int>> spans;
    layout.beginLayout();
    // Lines past kMostLinesPerField are never made, so the text they would hold is dropped.
    for (int n = 0; n < kMostLinesPerField; ++n) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // The first line gets only the room left on the current line; later ones get the full
        // width from the indent.
        line.setLineWidth(n == 0 ? m_nRight - m_nX : m_nRight - m_nIndent);
        spans.emplace_back(line.textStart(), line.textLength());
    }
    layout.endLayout();
    // more: the start was already cut, or the line limit stopped the layout before the text's end.
    const bool more = start.cut || (!spans.empty() && spans.back().first + spans.back().second < start.text.size());
    for (size_t n = 0; n < spans.size(); ++n) {
        if (n > 0)
            newLine();
        QString text = start.text.mid(spans[n].first, spans[n].second);
        const bool last = n + 1 == spans.size();
        if (last && more)
            text = VisibleText::elided({text, true}, metrics, m_nRight - m_nX);
        else   // spaces at a line's end take room the line does not have
            while (text.endsWith(QLatin1Char(' ')))
                text.chop(1);
        // Only the last piece is followed by the gap; the others end their lines.
        put(text, font, metrics.horizontalAdvance(text), last ? gap : 0);
    }
}
