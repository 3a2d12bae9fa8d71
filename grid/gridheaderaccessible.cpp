/*
 * Answers accessibility queries for one header caption of the word grid, holding only a guarded
 * pointer to the view and a column index. Each answer checks isValid first, so once the view is
 * gone the interface reports itself invalid, with empty text and rectangle, instead of touching
 * the view.
 */
#include "grid/gridheaderaccessible.h"

#include <QWidget>
#include <QWindow>

#include "grid/gridaccessible.h"
#include "grid/gridpainter.h"
#include "grid/lexicariumview.h"

GridHeaderAccessible::GridHeaderAccessible(CLexicariumView *view, int column) : m_view(view), m_nColumn(column)
{
}

bool GridHeaderAccessible::isValid() const
{
    return m_view && m_nColumn >= 0 && m_nColumn < GridAccessible::kColumns;
}

QWindow *GridHeaderAccessible::window() const
{
    return m_view ? m_view->window()->windowHandle() : nullptr;
}

QAccessibleInterface *GridHeaderAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(m_view.data());
}

QString GridHeaderAccessible::text(QAccessible::Text type) const
{
    return type == QAccessible::Name && isValid() ? GridPainter::columnCaption(m_nColumn) : QString();
}

QRect GridHeaderAccessible::rect() const
{
    // Row 0 is the header row, so the caption's screen rectangle is that column's header cell.
    return isValid() ? GridAccessible::screenRect(m_view, 0, m_nColumn) : QRect();
}

QAccessible::State GridHeaderAccessible::state() const
{
    QAccessible::State state;
    if (!isValid())
        state.invalid = true;
    else
        state.offscreen = !GridAccessible::inSight(m_view, rect());
    return state;
}
