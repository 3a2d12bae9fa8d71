/*
 * Paints the word grid in layers: the header band and number column filled in button colour, then
 * the black and grey grid lines, the number buttons, the header captions and each entry. The row
 * loops take their range from the clip's top and bottom divided by the row height and start at row
 * 1, since row 0 is the header that drawHeader paints. The three fonts are built once in the
 * constructor and chosen per column when an entry is drawn.
 */
#include "grid/gridpainter.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "grid/entryrows.h"
#include "grid/fieldtext.h"
#include "grid/gridgeometry.h"
#include "grid/selectionlist.h"
#include "model/worditem.h"
#include "platform/drawing.h"
#include "platform/fonts.h"

namespace {

const QColor kButtonFace(212, 208, 200);
const QColor kButtonShadow(128, 128, 128);
const QColor kGridLine(192, 192, 192);
const QColor kSelection(0, 0, 255);

// In column order, number column first; the table holds source strings, translated only when
// columnCaption looks one up.
const char *const kCaptions[] = {QT_TRANSLATE_NOOP("GridPainter", "序号"), QT_TRANSLATE_NOOP("GridPainter", "单词"),
                                 QT_TRANSLATE_NOOP("GridPainter", "音标"), QT_TRANSLATE_NOOP("GridPainter", "词义"),
                                 QT_TRANSLATE_NOOP("GridPainter", "课号")};

// The grid is as tall as a million rows; lines are cut to the clip before Qt sees them.
void vLineIn(QPainter &painter, const QRect &clip, int x, int y0, int y1)
{
    // clip.bottom() is the last pixel row inside the clip, so the end is taken one past it.
    Drawing::vLine(painter, x, std::max(y0, clip.top()), std::min(y1, clip.bottom() + 1));
}

QRect shrunk(const QRect &rect)
{
    // One pixel in from each side, so a selection fill stays inside the grid lines around the
    // cell.
    return rect.adjusted(1, 1, -1, -1);
}


void fillBands(QPainter &painter, const QRect &clip, const GridGeometry &grid, int rowCount)
{
    const int gridBottom = rowCount * grid.m_nRowHeight;
    painter.fillRect(QRect(0, 0, grid.width(), grid.m_nRowHeight) & clip, kButtonFace);
    painter.fillRect(QRect(0, 0, grid.x1(), gridBottom) & clip, kButtonFace);
}

void drawGridLines(QPainter &painter, const QRect &clip, const GridGeometry &grid, int rowCount)
{
    const int h = grid.m_nRowHeight;
    const int w = grid.width();
    const int gridBottom = rowCount * h;
    painter.setPen(Qt::black);
    Drawing::hLine(painter, 0, w, h);
    vLineIn(painter, clip, grid.x1(), 0, gridBottom);

    painter.setPen(kGridLine);
    // Grey lines at y = i*h for the rows the clip reaches, up to rowCount so the edge below the
    // last entry is drawn too; e.g. h = 20, clip 45 to 130, rowCount 100 gives i from 2 to 6.
    const int last = std::min(rowCount, clip.bottom() / h);
    for (int i = std::max(1, clip.top() / h); i <= last; ++i)
        Drawing::hLine(painter, 0, w, i * h);
    for (int x : {grid.x1(), grid.x2(), grid.x3(), grid.x4(), grid.x5()})
        vLineIn(painter, clip, x, 0, gridBottom);
}

void drawNumberButtons(QPainter &painter, const QRect &clip, const GridGeometry &grid, int rowCount)
{
    const int h = grid.m_nRowHeight;
    // Buttons exist only for entry rows, so this range stops at rowCount - 1 rather than rowCount
    // as the lines do.
    const int last = std::min(rowCount - 1, clip.bottom() / h);
    painter.setPen(Qt::black);
    for (int i = std::max(1, clip.top() / h); i <= last; ++i) {
        Drawing::hLine(painter, 0, grid.x1(), i * h);
        Drawing::frame3d(painter, grid.numberRect(i), Qt::white, kButtonShadow);
    }
}

void drawHeader(QPainter &painter, const GridGeometry &grid, const QFont &font)
{
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (int column = 0; column < 5; ++column) {
        const QRect cell = column == 0 ? grid.numberRect(0) : grid.cellRect(0, column);
        Drawing::frame3d(painter, cell, Qt::white, kButtonShadow);
        Drawing::cellText(painter, cell, GridPainter::columnCaption(column), Drawing::AlignCenter);
    }
}

} // namespace

GridPainter::GridPainter()
    : m_fontWord(Fonts::pointFont(QString::fromUtf8(Fonts::kWordFace), 100)),
      m_fontPhonetic(Fonts::pointFont(Fonts::phoneticFamily(), 100)),
      m_fontText(Fonts::pointFont(QString::fromUtf8(Fonts::kTextFace), 100))
{
}

QString GridPainter::columnCaption(int column)
{
    return column >= 0 && column < 5 ? QCoreApplication::translate("GridPainter", kCaptions[column]) : QString();
}

int GridPainter::digitWidth() const
{
    const QFontMetrics metrics(m_fontText);
    int widest = 0;
    // The widest of the ten digits, so a width reckoned from it holds any row number.
    for (char digit = '0'; digit <= '9'; ++digit)
        widest = std::max(widest, metrics.horizontalAdvance(QLatin1Char(digit)));
    return widest;
}

const QFont &GridPainter::columnFont(int column) const
{
    // Column 1 takes the word font, 2 the transcription font, and every other column the text
    // font.
    return column == 1 ? m_fontWord : column == 2 ? m_fontPhonetic : m_fontText;
}

void GridPainter::draw(QPainter &painter, const QRect &clip, const Scene &scene) const
{
    const int rowCount = int(scene.entries.size()) + 1;
    fillBands(painter, clip, scene.grid, rowCount);
    drawGridLines(painter, clip, scene.grid, rowCount);
    drawNumberButtons(painter, clip, scene.grid, rowCount);
    drawHeader(painter, scene.grid, scene.headerFont);

    const int h = scene.grid.m_nRowHeight;
    // E.g. h = 20, clip 0 to 99 and three entries: rowCount is 4, so rows 1 to min(3, 4) = 3 are
    // drawn.
    const int first = std::max(1, clip.top() / h);
    const int last = std::min(rowCount - 1, clip.bottom() / h);
    for (int row = first; row <= last; ++row)
        drawEntry(painter, scene, row, scene.selection.contains(row));
}

void GridPainter::drawEntry(QPainter &painter, const Scene &scene, int row, bool selected) const
{
    const CWordItem &item = *scene.entries[size_t(EntryRows::positionOf(row))];
    painter.setPen(Qt::black);
    painter.setFont(m_fontText);
    Drawing::cellText(painter, scene.grid.numberRect(row), QString::number(row), Drawing::AlignCenter);

    // The row number above stays black; only the data cells of a selected row turn white on the
    // selection colour.
    painter.setPen(selected ? Qt::white : Qt::black);
    const QFont *fonts[] = {&m_fontWord, &m_fontPhonetic, &m_fontText};
    for (int column = 1; column <= 3; ++column) {
        const QRect cell = shrunk(scene.grid.cellRect(row, column));
        if (selected)
            painter.fillRect(cell, kSelection);
        painter.setFont(*fonts[column - 1]);
        Drawing::cellText(painter, cell, FieldText::start(item, column, QFontMetrics(painter.font()), cell.width()), Drawing::AlignLeft);
    }

    // The lesson cell is shrunk only when selected, so an unselected lesson centres its number in
    // the full cell.
    QRect lesson = scene.grid.cellRect(row, 4);
    if (selected) {
        lesson = shrunk(lesson);
        painter.fillRect(lesson, kSelection);
    }
    painter.setFont(m_fontText);
    Drawing::cellText(painter, lesson, QString::number(item.GetLesson()), Drawing::AlignCenter);
}
