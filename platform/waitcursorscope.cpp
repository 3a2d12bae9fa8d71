/*
 * Pushes a wait override cursor on construction; destruction pops it, restoring the cursor in
 * force before.
 */
#include "platform/waitcursorscope.h"

#include <QCursor>
#include <QGuiApplication>

WaitCursorScope::WaitCursorScope()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursorScope::~WaitCursorScope()
{
    QGuiApplication::restoreOverrideCursor();
}
