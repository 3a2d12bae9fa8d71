#pragma once

#include <QAccessibleWidget>
#include <QHash>

class CLexicariumView;

// The word grid as assistive technology reads it: a table of one row per entry and five
// columns (number, word, transcription, meaning, lesson) under the grid's own captions. Its
// children are the header cells (indexes 0 to 4) and then the cells of every entry, row by
// row; they are made when first asked for and kept until the rows change. The current cell
// is the focused child; the selected entries are the selected rows.
class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    static constexpr int kColumns = 5;

    explicit GridAccessible(CLexicariumView *view);
    ~GridAccessible() override;

    // Lets assistive technology read this grid: installs the factory the first time and
    // makes the grid's moves of its current cell heard.
    static void attach(CLexicariumView *view);
    // The child index of a cell: grid row 0 is the header, rows 1 and on the entries;
    // column 0 is the number column.
    static int childIndex(int gridRow, int column) { return gridRow * kColumns + column; }

    // Where a cell of the grid stands on the screen, and whether any of it can be seen.
    static QRect screenRect(const CLexicariumView *view, int gridRow, int column);
    static bool inSight(const CLexicariumView *view, const QRect &screenRect);

    CLexicariumView *view() const;

    // QAccessibleInterface
    void *interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text type) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

    // QAccessibleTableInterface; rows are 0-based entry positions
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface *> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override;
    int columnCount() const override { return kColumns; }
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override;
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int) override { return false; }
    bool unselectRow(int row) override;
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *event) override;

private:
    static QAccessibleInterface *factory(const QString &className, QObject *object);
    QAccessibleInterface *makeChild(int index) const;
    void forgetChildren();

    mutable QHash<int, QAccessible::Id> m_children;
};
