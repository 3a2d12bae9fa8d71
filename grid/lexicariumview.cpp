/*
 * Sets up the grid widget and keeps its scroll bars in step with the grid's layout. The
 * constructor registers the view with the document and its library editor, and the destructor
 * undoes both in reverse order; OnInitialUpdate resets the layout, scroll position, column drag
 * and current cell. Logical coordinates are viewport ones plus the scroll bars' values.
 */
#include "grid/lexicariumview.h"

#include <QKeyEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <algorithm>

#include "clipboard/entryclipboard.h"
#include "grid/gridaccessible.h"
#include "platform/messages.h"

CLexicariumView::CLexicariumView(CLexicariumDoc *doc, QWidget *parent)
    : QAbstractScrollArea(parent),
      m_pDocument(doc),
      m_clipboard(std::make_unique<EntryClipboard>(*this))
{
    setObjectName(QStringLiteral("wordListView"));
    // Moves arrive with no button held, so mouseMoveEvent can show the resize cursor over a column
    // border.
    viewport()->setMouseTracking(true);
    // paintEvent fills everything it is asked to paint.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    resetGeometry();
    setFocusPolicy(Qt::StrongFocus);
    // Parented to the viewport: PlaceEditor hands it cell rectangles shifted by the scroll
    // position.
    m_editor = std::make_unique<PlacedEditor>(this, viewport());
    GridAccessible::attach(this);
    if (m_pDocument) {
        m_pDocument->AddView(this);
        m_pDocument->editor().addObserver(this);
    }
}

CLexicariumView::~CLexicariumView()
{
    if (m_pDocument) {
        m_pDocument->editor().removeObserver(this);
        m_pDocument->RemoveView(this);
    }
}

void CLexicariumView::OnInitialUpdate()
{
    resetGeometry();
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    m_columnDrag.finish();
    dropCurrentCell();
    sendTotal();
    viewport()->update();
    emit commandStateChanged();
}

void CLexicariumView::resetGeometry()
{
    m_grid = GridGeometry::fromDpi(logicalDpiX(), logicalDpiY());
    m_grid.fitRowNumbers(entryCount(), m_painter.digitWidth());
    updateScrollSize();
}

QPoint CLexicariumView::scrollPosition() const
{
    return QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void CLexicariumView::updateScrollSize()
{
    const QSize total = scrollSize();
    const QSize page = viewport()->size();
    QScrollBar *h = horizontalScrollBar();
    // The range is the grid size less the page, never negative; e.g. a grid 900 wide in a 600
    // viewport scrolls from 0 to 300.
    h->setRange(0, std::max(0, total.width() - page.width()));
    h->setPageStep(page.width());
    h->setSingleStep(std::max(1, page.width() / 10));
    QScrollBar *v = verticalScrollBar();
    v->setRange(0, std::max(0, total.height() - page.height()));
    v->setPageStep(page.height());
    // One arrow step moves exactly one row.
    v->setSingleStep(std::max(1, m_grid.m_nRowHeight));
}

void CLexicariumView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollSize();
}

void CLexicariumView::scrollContentsBy(int dx, int dy)
{
    // While a column border is being dragged, the viewport is repainted whole instead of having
    // its pixels shifted.
    if (m_columnDrag.isActive())
        viewport()->update();
    else
        viewport()->scroll(dx, dy);
}

QRect CLexicariumView::viewportRowRect(int row) const
{
    // E.g. row 3, height 20, scrolled 25 down: the row's top is at 35.
    const int top = row * m_grid.m_nRowHeight - scrollPosition().y();
    return QRect(0, top, viewport()->width(), m_grid.m_nRowHeight);
}

int CLexicariumView::entryCount() const
{
    return m_pDocument ? int(m_pDocument->library().entries().size()) : 0;
}

bool CLexicariumView::event(QEvent *event)
{
    // While editing, Tab moves the editor on instead of the focus, without storing its text
    // first; Shift+Tab is Tab with Shift held, as in the editor.
    if (event->type() == QEvent::KeyPress && m_bEditing) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            if (moveCurrentCell(CellMoves::Move::Next, false))
                PlaceEditor();
            // Consumed even when no move is possible, so Tab does not move the focus out of the
            // grid while editing.
            return true;
        }
    }
    if (PrivateMessage::isPrivate(event) && onPrivateMessage(static_cast<PrivateMessage *>(event)))
        return true;
    return QAbstractScrollArea::event(event);
}
