#include "app/visibilitymark.h"

#include <QAction>
#include <QEvent>
#include <QWidget>

VisibilityMark::VisibilityMark(QWidget *bar, QAction *action)
    : QObject(action), m_bar(bar), m_action(action)
{
    m_action->setCheckable(true);
    m_bar->installEventFilter(this);
    update();
}

// ShowToParent and HideToParent come with every explicit show or hide of the bar, also
// while its window is hidden, and never when only the window is shown or hidden.
bool VisibilityMark::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_bar
        && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        update();
    return false;
}

void VisibilityMark::update()
{
    if (m_bar)
        m_action->setChecked(!m_bar->isHidden());
}
