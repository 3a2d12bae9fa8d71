#include "app/statuspanes.h"

#include <QLabel>
#include <QStatusBar>

StatusPanes::StatusPanes(QStatusBar *bar) : QObject(bar), m_bar(bar)
{
    m_labels[Message] = new QLabel(tr("就绪"), bar);
    m_labels[Message]->setObjectName(QStringLiteral("statusMessage"));
    bar->addWidget(m_labels[Message], 1);
    m_labels[Position] = addPane(bar, 80, QStringLiteral("statusPosition"));
    m_labels[Selected] = addPane(bar, 80, QStringLiteral("statusSelected"));
    m_labels[Total] = addPane(bar, 80, QStringLiteral("statusTotal"));
    // Qt cannot read the state of the lock keys on every platform, so these panes stay
    // blank rather than show a state that may be wrong.
    m_labels[CapsLock] = addPane(bar, 36, QStringLiteral("statusCapsLock"));
    m_labels[NumLock] = addPane(bar, 36, QStringLiteral("statusNumLock"));
    m_labels[ScrollLock] = addPane(bar, 36, QStringLiteral("statusScrollLock"));
}

QLabel *StatusPanes::addPane(QStatusBar *bar, int width, const QString &objectName)
{
    auto *label = new QLabel(bar);
    label->setObjectName(objectName);
    label->setMinimumWidth(width);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    bar->addPermanentWidget(label);
    return label;
}

void StatusPanes::setPosition(int row, int column)
{
    show(Position, tr("行 %1,列 %2").arg(row).arg(column));
}

void StatusPanes::setSelected(int count)
{
    show(Selected, tr("选中 %1").arg(count));
}

void StatusPanes::setTotal(int count)
{
    show(Total, tr("总数 %1").arg(count));
}

// A pane widens to fit a longer text and keeps that width, so that the panes do not jump
// back and forth while the numbers change.
void StatusPanes::show(Pane pane, const QString &text)
{
    QLabel *label = m_labels[pane];
    label->setText(text);
    const int needed = label->sizeHint().width();
    if (needed > label->minimumWidth())
        label->setMinimumWidth(needed);
}

QString StatusPanes::text(Pane pane) const
{
    if (pane == Message && !m_bar->currentMessage().isEmpty())
        return m_bar->currentMessage();
    return m_labels[pane]->text();
}
