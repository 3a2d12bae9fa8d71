#pragma once

#include <QAccessibleInterface>
#include <QPointer>

class CLexicariumView;

// One cell of an entry's row in the word grid, for assistive technology: its name is the
// cell's whole text (the transcription as symbols), its row header the entry's number cell
// and its column header the caption above it. It stands for a place in the grid, not for
// an entry, and reads everything from the grid when asked.
class GridCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    // gridRow counts the entries from 1; column 0 is the number column.
    GridCellAccessible(CLexicariumView *view, int gridRow, int column);

    CLexicariumView *view() const { return m_view; }
    int gridRow() const { return m_nRow; }

    // QAccessibleInterface
    void *interface_cast(QAccessible::InterfaceType type) override;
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
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;

    // QAccessibleTableCellInterface; rowIndex() is the entry's 0-based position
    bool isSelected() const override;
    QList<QAccessibleInterface *> columnHeaderCells() const override;
    QList<QAccessibleInterface *> rowHeaderCells() const override;
    int columnIndex() const override { return m_nColumn; }
    int rowIndex() const override { return m_nRow - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

private:
    bool isCurrent() const;

    QPointer<CLexicariumView> m_view;
    int m_nRow;
    int m_nColumn;
};
