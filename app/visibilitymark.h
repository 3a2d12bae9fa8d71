#pragma once

#include <QObject>
#include <QPointer>

class QAction;
class QWidget;

// Keeps a checkable command's check mark equal to whether a bar is shown, however it was
// shown or hidden: by the command itself, by the main window's context menu or by the
// program. Hiding the whole window leaves the mark alone. Lives as a child of the action.
class VisibilityMark : public QObject
{
public:
    VisibilityMark(QWidget *bar, QAction *action);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void update();

    QPointer<QWidget> m_bar;
    QAction *m_action;
};
