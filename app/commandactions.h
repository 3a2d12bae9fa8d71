#pragma once

#include <QHash>
#include <QObject>

class QAction;
class QWidget;

// One QAction per command id, with its text, prompt, tooltip and accelerators. The
// actions are added to the window, so that their keys work wherever the focus is.
class CommandActions : public QObject
{
    Q_OBJECT

public:
    explicit CommandActions(QWidget *window);

    QAction *action(int id) const;
    QList<int> ids() const { return m_actions.keys(); }

signals:
    void triggered(int id);

private:
    QAction *create(int id, QWidget *window);

    QHash<int, QAction *> m_actions;
};
