/*
 * Builds one action for every command in the table, keyed by id and owned by this object, then
 * appends each accelerator to its command's shortcuts. Triggering any action re-emits it as
 * triggered(id).
 */
#include "app/commandactions.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QWidget>

#include "app/commandtable.h"

CommandActions::CommandActions(QWidget *window) : QObject(window)
{
    for (const CommandInfo &info : commandInfos())
        m_actions.insert(info.id, create(info.id, window));
    for (const Accelerator &accel : accelerators()) {
        QAction *a = m_actions.value(accel.id);
        QList<QKeySequence> keys = a->shortcuts();
        // Appended, not replaced, so an id listed twice keeps both keys, with the first listed as
        // the primary one.
        keys << QKeySequence(QString::fromLatin1(accel.keys));
        a->setShortcuts(keys);
    }
}

QAction *CommandActions::action(int id) const
{
    return m_actions.value(id);
}

QAction *CommandActions::create(int id, QWidget *window)
{
    const CommandInfo *info = findCommand(id);
    auto *a = new QAction(QCoreApplication::translate("CommandTable", info->text), this);
    const QString prompt = QCoreApplication::translate("CommandTable", info->prompt);
    // The prompt's text before the newline becomes the status tip, and the text after it the
    // tooltip.
    a->setStatusTip(prompt.section('\n', 0, 0));
    a->setToolTip(prompt.section('\n', 1, 1));
    a->setObjectName(QStringLiteral("command%1").arg(id));
    // A text with a tab shows the accelerator itself; keep Qt from adding it once more.
    a->setShortcutVisibleInContextMenu(false);
    a->setShortcutContext(Qt::WindowShortcut);
    window->addAction(a);
    connect(a, &QAction::triggered, this, [this, id] { emit triggered(id); });
    return a;
}
