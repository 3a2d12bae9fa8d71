/*
 * Declares a leaf accessibility node for one header caption: it has no children and no QObject, so
 * the child queries give empty answers and setText does nothing.
 */
#pragma once

#include <QAccessibleInterface>
#include <QPointer>

class CLexicariumView;

// One caption of the word grid's header row, for assistive technology.
class GridHeaderAccessible : public QAccessibleInterface
{
public:
    GridHeaderAccessible(CLexicariumView *view, int column);

    CLexicariumView *view() const { return m_view; }
    int column() const { return m_nColumn; }

    bool isValid() const override;
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ColumnHeader; }
    QAccessible::State state() const override;

private:
    // QPointer turns null when the view is destroyed, which is what lets isValid notice an
    // interface that outlived its view.
    QPointer<CLexicariumView> m_view;
    // Passed as given to columnCaption and screenRect, so it counts the number column as 0.
    int m_nColumn;
};
