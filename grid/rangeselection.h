#pragma once

#include <Qt>
#include <cstddef>
#include <vector>

#include "grid/selectionlist.h"

// The grid's selected rows and the anchor that a range is selected from, with the rules that
// turn clicks, Shift keys and drags over the row numbers into selection changes. Rows are
// 1-based; the current cell stays with the grid, which passes it in where a rule needs it.
class RangeSelection
{
public:
    const SelectionList &rows() const { return m_rows; }
    int anchor() const { return m_nAnchorRow; }
    void setAnchor(int row) { m_nAnchorRow = row; }

    // A click without Shift: row becomes the anchor and the only selected row, or, with
    // toggle, joins the selection at its head or leaves it.
    void click(int row, bool toggle);
    // The rows from the anchor to row become the selection, or join it when adding. An
    // anchor outside the count entries gives way to the current row, or else to row.
    void extendTo(int row, int currentRow, int count, bool adding);
    // row alone is selected and becomes the anchor.
    void selectOnly(int row);
    void selectAll(int count);
    // Exactly these rows become the selection, in this order.
    void selectRows(const std::vector<int> &rows);
    // The entries at these ascending 0-based positions become the selection, the first of
    // them the anchor; none leave the selection empty and the anchor where it was.
    void selectPositions(const std::vector<int> &positions);
    void clear() { m_rows.clear(); }
    void shiftRowsAfter(int row, int count) { m_rows.shiftRowsAfter(row, count); }
    // The entries at these ascending 0-based positions were taken out: they leave the
    // selection and the rows below move up. Gives the rows they had.
    std::vector<int> removeEntries(const std::vector<int> &positions);
    // The selected entries' 0-based positions, in the order they were selected.
    std::vector<size_t> positions() const;
    // The positions of the selected rows among count entries, ascending.
    std::vector<int> ascendingPositions(int count) const;

    // The row that Shift+Up, Shift+Down, Shift+PgUp, Shift+PgDn, Ctrl+Shift+Home or
    // Ctrl+Shift+End extends the selection to from row from, among count entries with page
    // rows to a window; 0 for any other key.
    static int keyTarget(int key, Qt::KeyboardModifiers modifiers, int from, int page, int count);

private:
    SelectionList m_rows;
    int m_nAnchorRow = 0;
};
