#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QStatusBar;

// The status bar's seven panes: the message pane ("就绪" when idle), the current cell,
// the selection count, the total, and the caps-, num- and scroll-lock indicators.
class StatusPanes : public QObject
{
    Q_OBJECT

public:
    enum Pane { Message, Position, Selected, Total, CapsLock, NumLock, ScrollLock, PaneCount };

    explicit StatusPanes(QStatusBar *bar);

    void setPosition(int row, int column);
    void setSelected(int count);
    void setTotal(int count);
    QString text(Pane pane) const;

private:
    QLabel *addPane(QStatusBar *bar, int width, const QString &objectName);
    void show(Pane pane, const QString &text);

    QStatusBar *m_bar;
    QLabel *m_labels[PaneCount] = {};
};
