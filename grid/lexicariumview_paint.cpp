#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "grid/entryrows.h"
#include "grid/lexicariumview.h"
#include "model/worditem.h"
#include "platform/drawing.h"
#include "platform/visibletext.h"

namespace {

const QColor kBackground(220, 220, 220);
const QColor kButtonFace(212, 208, 200);
const QColor kButtonShadow(128, 128, 128);
const QColor kGridLine(192, 192, 192);
const QColor kSelection(0, 0, 255);

const char *const kCaptions[] = {"序号", "单词", "音标", "词义", "课号"};

// The grid is as tall as a million rows; lines are cut to the clip before Qt sees them.
void vLineIn(QPainter &painter, const QRect &clip, int x, int y0, int y1)
{
    Drawing::vLine(painter, x, std::max(y0, clip.top()), std::min(y1, clip.bottom() + 1));
}

QRect shrunk(const QRect &rect)
{
    return rect.adjusted(1, 1, -1, -1);
}

// As much of the field as the cell can show, converted and measured no further.
QString shownText(const CWordItem &item, int column, const QFontMetrics &metrics, int width)
{
    const qsizetype most = VisibleText::charactersFor(width);
    const VisibleText::Start start = column == 2 ? VisibleText::phoneticSymbols(item.phonetic(), most)
                                                 : VisibleText::fromGbk(column == 1 ? item.word() : item.meaning(), most);
    return VisibleText::elided(start, metrics, width);
}

} // namespace

void CLexicariumView::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    if (m_bDragging && !m_dragSnapshot.isNull()) {
        paintDragFrame(painter);
        return;
    }
    painter.fillRect(event->rect(), kBackground);
    painter.translate(-scrollPosition());
    OnDraw(painter, event->rect().translated(scrollPosition()));
}

void CLexicariumView::OnDraw(QPainter &painter, const QRect &clip)
{
    fillBands(painter, clip);
    drawGridLines(painter, clip);
    drawNumberButtons(painter, clip);
    drawHeader(painter);

    const int h = m_grid.m_nRowHeight;
    const int first = std::max(1, clip.top() / h);
    const int last = std::min(entryCount(), clip.bottom() / h);
    for (int row = first; row <= last; ++row)
        drawEntry(painter, row, isSelected(row));
}

void CLexicariumView::fillBands(QPainter &painter, const QRect &clip)
{
    const int gridBottom = rowCount() * m_grid.m_nRowHeight;
    painter.fillRect(QRect(0, 0, m_grid.width(), m_grid.m_nRowHeight) & clip, kButtonFace);
    painter.fillRect(QRect(0, 0, m_grid.x1(), gridBottom) & clip, kButtonFace);
}

void CLexicariumView::drawGridLines(QPainter &painter, const QRect &clip)
{
    const int h = m_grid.m_nRowHeight;
    const int w = m_grid.width();
    const int gridBottom = rowCount() * h;
    painter.setPen(Qt::black);
    Drawing::hLine(painter, 0, w, h);
    vLineIn(painter, clip, m_grid.x1(), 0, gridBottom);

    painter.setPen(kGridLine);
    const int last = std::min(rowCount(), clip.bottom() / h);
    for (int i = std::max(1, clip.top() / h); i <= last; ++i)
        Drawing::hLine(painter, 0, w, i * h);
    for (int x : {m_grid.x1(), m_grid.x2(), m_grid.x3(), m_grid.x4(), m_grid.x5()})
        vLineIn(painter, clip, x, 0, gridBottom);
}

void CLexicariumView::drawNumberButtons(QPainter &painter, const QRect &clip)
{
    const int h = m_grid.m_nRowHeight;
    const int last = std::min(rowCount() - 1, clip.bottom() / h);
    painter.setPen(Qt::black);
    for (int i = std::max(1, clip.top() / h); i <= last; ++i) {
        Drawing::hLine(painter, 0, m_grid.x1(), i * h);
        Drawing::frame3d(painter, m_grid.numberRect(i), Qt::white, kButtonShadow);
    }
}

void CLexicariumView::drawHeader(QPainter &painter)
{
    painter.setFont(font());
    painter.setPen(Qt::black);
    for (int column = 0; column < 5; ++column) {
        const QRect cell = column == 0 ? m_grid.numberRect(0) : m_grid.cellRect(0, column);
        Drawing::frame3d(painter, cell, Qt::white, kButtonShadow);
        Drawing::cellText(painter, cell, QString::fromUtf8(kCaptions[column]), Drawing::AlignCenter);
    }
}

void CLexicariumView::drawEntry(QPainter &painter, int row, bool selected)
{
    const CWordItem &item = *m_pDocument->library().entries()[size_t(EntryRows::positionOf(row))];
    painter.setPen(Qt::black);
    painter.setFont(m_fontText);
    Drawing::cellText(painter, m_grid.numberRect(row), QString::number(row), Drawing::AlignCenter);

    painter.setPen(selected ? Qt::white : Qt::black);
    const QFont *fonts[] = {&m_fontWord, &m_fontPhonetic, &m_fontText};
    for (int column = 1; column <= 3; ++column) {
        const QRect cell = shrunk(m_grid.cellRect(row, column));
        if (selected)
            painter.fillRect(cell, kSelection);
        painter.setFont(*fonts[column - 1]);
        Drawing::cellText(painter, cell, shownText(item, column, QFontMetrics(painter.font()), cell.width()), Drawing::AlignLeft);
    }

    QRect lesson = m_grid.cellRect(row, 4);
    if (selected) {
        lesson = shrunk(lesson);
        painter.fillRect(lesson, kSelection);
    }
    painter.setFont(m_fontText);
    Drawing::cellText(painter, lesson, QString::number(item.GetLesson()), Drawing::AlignCenter);
}
