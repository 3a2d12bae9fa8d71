/*
 * Builds toolbar icons for command ids, preferring the desktop theme's icon under a standard name
 * and otherwise a 16 × 20 picture painted with QPainter. drawn() prepares a transparent
 * antialiased pixmap and hands the painter to drawPicture, which picks shapes for each id and
 * reuses shared helpers for the page, the ruled lines and the turning arrow. icon() always paints
 * that picture first and gives it to QIcon::fromTheme as the fallback for when the theme has no
 * such name.
 */
#include "app/toolbaricons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "platform/commandids.h"

namespace ToolBarIcons {

namespace {

const QColor kInk(40, 40, 40);
const QColor kPaper(255, 255, 255);
const QColor kBlue(40, 90, 180);
const QColor kGold(220, 170, 40);

// A page whose top-right corner is cut off, filled with paper and outlined in ink, spanning (3,2)
// to (13,17).
void drawPage(QPainter &p)
{
    QPainterPath page;
    page.moveTo(3, 2);
    page.lineTo(10, 2);
    page.lineTo(13, 5);
    page.lineTo(13, 17);
    page.lineTo(3, 17);
    page.closeSubpath();
    p.setBrush(kPaper);
    p.setPen(kInk);
    p.drawPath(page);
}

// Grey lines every two pixels from top down to 15; top 7 gives five lines at 7, 9, 11, 13 and 15.
void drawLines(QPainter &p, int top)
{
    p.setPen(QColor(120, 120, 120));
    for (int y = top; y <= 15; y += 2)
        p.drawLine(5, y, 11, y);
}

// A bent arrow that turns back to the left (undo) or on to the right (redo).
void drawTurningArrow(QPainter &p, bool forward)
{
    // Redo mirrors the x axis about x = 8, so x becomes 16 − x and the left-pointing head drawn at
    // x 0 to 6 lands at x 10 to 16 and points right.
    if (forward) {
        p.translate(16, 0);
        p.scale(-1, 1);
    }
    QPainterPath bend;
    bend.moveTo(4, 7);
    bend.lineTo(10, 7);
    bend.cubicTo(15, 7, 15, 15, 10, 15);
    bend.lineTo(6, 15);
    // The bend is an open path, so the brush is cleared and it is only stroked.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kBlue, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(bend);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawPolygon(QPolygon({QPoint(0, 7), QPoint(6, 2), QPoint(6, 12)}));
}

void drawPicture(QPainter &p, int id)
{
    switch (id) {
    case ID_FILE_NEW:
        drawPage(p);
        p.setPen(kGold);
        p.drawLine(10, 0, 14, 4);
        p.drawLine(14, 0, 10, 4);
        break;
    case ID_FILE_OPEN:
        p.setPen(kInk);
        p.setBrush(kGold);
        p.drawRect(1, 6, 13, 10);
        p.setBrush(QColor(250, 220, 120));
        p.drawPolygon(QPolygon({QPoint(3, 9), QPoint(15, 9), QPoint(13, 16), QPoint(1, 16)}));
        break;
    case ID_FILE_SAVE:
        p.setPen(kInk);
        p.setBrush(kBlue);
        p.drawRect(1, 3, 13, 13);
        p.setBrush(kPaper);
        p.drawRect(4, 3, 7, 5);
        p.drawRect(4, 11, 7, 5);
        break;
    case ID_EDIT_CUT:
        p.setPen(QPen(kInk, 1.2));
        p.drawLine(4, 2, 10, 12);
        p.drawLine(11, 2, 5, 12);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(2, 12, 4, 4);
        p.drawEllipse(9, 12, 4, 4);
        break;
    case ID_EDIT_COPY:
        p.setPen(kInk);
        p.setBrush(kPaper);
        p.drawRect(1, 2, 8, 10);
        p.drawRect(6, 7, 8, 10);
        break;
    case ID_EDIT_PASTE:
        p.setPen(kInk);
        p.setBrush(QColor(170, 120, 60));
        p.drawRect(2, 3, 10, 13);
        p.setBrush(kPaper);
        p.drawRect(6, 8, 8, 9);
        break;
    case ID_WORD_DELETE:
        p.setPen(QPen(QColor(200, 30, 30), 2));
        p.drawLine(3, 5, 12, 14);
        p.drawLine(12, 5, 3, 14);
        break;
    case ID_WORD_ADD:
        drawPage(p);
        drawLines(p, 7);
        p.setPen(QPen(QColor(30, 150, 30), 2));
        p.drawLine(11, 13, 15, 13);
        p.drawLine(13, 11, 13, 15);
        break;
    case ID_EDIT_UNDO:
    case ID_EDIT_REDO:
        drawTurningArrow(p, id == ID_EDIT_REDO);
        break;
    case ID_FIND_WORD:
        p.setPen(QPen(kInk, 1.5));
        p.setBrush(QColor(200, 230, 255));
        p.drawEllipse(2, 3, 8, 8);
        p.drawLine(9, 10, 14, 15);
        break;
    case ID_FILE_PRINT:
        p.setPen(kInk);
        p.setBrush(kPaper);
        p.drawRect(4, 2, 8, 6);
        p.setBrush(QColor(190, 190, 190));
        p.drawRect(1, 8, 14, 6);
        p.setBrush(kPaper);
        p.drawRect(4, 12, 8, 5);
        break;
    case ID_APP_ABOUT:
        p.setPen(kInk);
        p.setBrush(kBlue);
        p.drawEllipse(1, 3, 14, 14);
        p.setPen(kPaper);
        p.drawText(QRect(1, 3, 14, 14), Qt::AlignCenter, QStringLiteral("?"));
        break;
    // Any id without a picture of its own gets the plain page, so an unknown id still yields a
    // visible image.
    default:
        drawPage(p);
        break;
    }
}

const char *themeName(int id)
{
    switch (id) {
    case ID_FILE_NEW: return "document-new";
    case ID_FILE_OPEN: return "document-open";
    case ID_FILE_SAVE: return "document-save";
    case ID_EDIT_CUT: return "edit-cut";
    case ID_EDIT_COPY: return "edit-copy";
    case ID_EDIT_PASTE: return "edit-paste";
    case ID_WORD_DELETE: return "edit-delete";
    case ID_WORD_ADD: return "list-add";
    case ID_FIND_WORD: return "edit-find";
    case ID_FILE_PRINT: return "document-print";
    case ID_APP_ABOUT: return "help-about";
    // Undo, redo and unknown ids have no theme name, so icon() always uses the drawn picture for
    // them.
    default: return nullptr;
    }
}

} // namespace

QPixmap drawn(int commandId)
{
    QPixmap pixmap(16, 20);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Moves every picture down one pixel in the 20-pixel-high pixmap, so shapes drawn at y 0 to 17
    // land on rows 1 to 18.
    p.translate(0, 1);
    drawPicture(p, commandId);
    return pixmap;
}

QIcon icon(int commandId)
{
    const char *name = themeName(commandId);
    // Painted even when the theme ends up supplying the icon.
    const QIcon fallback(drawn(commandId));
    return name ? QIcon::fromTheme(QLatin1String(name), fallback) : fallback;
}

} // namespace ToolBarIcons
