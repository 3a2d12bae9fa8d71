/*
 * Pushes an arrow onto the override cursor stack only when some override cursor is already set,
 * and pops it again when the scope ends.
 */
#include "platform/normalcursorscope.h"

#include <QCursor>
#include <QGuiApplication>

// m_active is decided once, so the destructor restores only the cursor this constructor pushed.
NormalCursorScope::NormalCursorScope() : m_active(QGuiApplication::overrideCursor() != nullptr)
{
    if (m_active)
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
}

NormalCursorScope::~NormalCursorScope()
{
    if (m_active)
        QGuiApplication::restoreOverrideCursor();
}
