#include "grid/lexicariumview.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <algorithm>

#include "clipboard/entryclipboard.h"
#include "grid/celledit.h"
#include "grid/gridaccessible.h"
#include "platform/messages.h"

CLexicariumView::CLexicariumView(CLexicariumDoc *doc, QWidget *parent)
    : QAbstractScrollArea(parent),
      m_pDocument(doc),
      m_clipboard(std::make_unique<EntryClipboard>(*this))
{
    setObjectName(QStringLiteral("wordListView"));
    viewport()->setMouseTracking(true);
    // paintEvent fills everything it is asked to paint.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    m_grid = GridGeometry::fromDpi(logicalDpiX(), logicalDpiY());
    fitRowNumbers();
    updateScrollSize();
    setFocusPolicy(Qt::StrongFocus);
    m_edit = new CCellEdit(this, viewport());
    m_edit->setStoredText([this] { return m_placedText; });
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
    m_grid = GridGeometry::fromDpi(logicalDpiX(), logicalDpiY());
    fitRowNumbers();
    updateScrollSize();
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    m_columnDrag.finish();
    dropCurrentCell();
    sendTotal();
    viewport()->update();
    emit commandStateChanged();
}

// The row numbers are drawn in the text font.
void CLexicariumView::fitRowNumbers()
{
    const QFontMetrics metrics(m_painter.textFont());
    int widest = 0;
    for (char digit = '0'; digit <= '9'; ++digit)
        widest = std::max(widest, metrics.horizontalAdvance(QLatin1Char(digit)));
    m_grid.fitRowNumbers(entryCount(), widest);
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
    h->setRange(0, std::max(0, total.width() - page.width()));
    h->setPageStep(page.width());
    h->setSingleStep(std::max(1, page.width() / 10));
    QScrollBar *v = verticalScrollBar();
    v->setRange(0, std::max(0, total.height() - page.height()));
    v->setPageStep(page.height());
    v->setSingleStep(std::max(1, m_grid.m_nRowHeight));
}

void CLexicariumView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollSize();
}

void CLexicariumView::scrollContentsBy(int dx, int dy)
{
    if (m_columnDrag.isActive())
        viewport()->update();
    else
        viewport()->scroll(dx, dy);
}

QRect CLexicariumView::viewportRowRect(int row) const
{
    const int top = row * m_grid.m_nRowHeight - scrollPosition().y();
    return QRect(0, top, viewport()->width(), m_grid.m_nRowHeight);
}

bool CLexicariumView::isSelected(int row) const
{
    return m_selection.contains(row);
}

int CLexicariumView::entryCount() const
{
    return m_pDocument ? int(m_pDocument->library().entries().size()) : 0;
}

bool CLexicariumView::event(QEvent *event)
{
    // While editing, Tab moves the editor instead of the focus; Shift+Tab is Tab with
    // Shift held, as in the editor.
    if (event->type() == QEvent::KeyPress && m_bEditing) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            keyPressEvent(static_cast<QKeyEvent *>(event));
            return true;
        }
    }
    if (PrivateMessage::isPrivate(event) && onPrivateMessage(static_cast<PrivateMessage *>(event)))
        return true;
    return QAbstractScrollArea::event(event);
}
