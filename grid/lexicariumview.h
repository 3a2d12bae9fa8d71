#pragma once

#include <QAbstractScrollArea>
#include <memory>
#include <string>
#include <vector>

#include "grid/cellmoves.h"
#include "grid/columndrag.h"
#include "grid/gridgeometry.h"
#include "grid/gridpainter.h"
#include "grid/placededitor.h"
#include "grid/rangeselection.h"
#include "grid/wordgridaccess.h"
#include "model/lexicariumdoc.h"
#include "model/libraryobserver.h"
#include "platform/commandtarget.h"

class CCellEdit;
class EntryClipboard;
class QAction;
class CWordItem;
class PrivateMessage;

// The word grid: a header row, a number column and the word, transcription, meaning and
// lesson of every entry, drawn by hand. The header and the number column scroll with the
// entries. The borders of the data columns can be dragged with the mouse.
class CLexicariumView : public QAbstractScrollArea,
                        public CDocumentView,
                        public LibraryObserver,
                        public CommandTarget,
                        public WordGridAccess
{
    Q_OBJECT

public:
    explicit CLexicariumView(CLexicariumDoc *doc, QWidget *parent = nullptr);
    ~CLexicariumView() override;

    CLexicariumDoc *GetDocument() const { return m_pDocument; }
    void OnInitialUpdate() override;

    // Draws the part of the grid inside clip; painter and clip are in scrolled coordinates.
    void OnDraw(QPainter &painter, const QRect &clip);

    // The entry commands of the grid, offered by the main window while the grid is active.
    bool handlesCommand(int id) const override;
    // The commands of the context menu, separators included, as the main window's Edit
    // menu holds them.
    void setContextMenuActions(const QList<QAction *> &actions) { m_contextActions = actions; }
    bool isCommandEnabled(int id) const override;
    void onCommand(int id) override;

    enum class Where { AtEnd, AfterCurrent };
    // Stores the editor's text, then creates an empty entry and starts editing its word.
    void InsertItem(Where where);
    void DeleteSelection();
    // Deletes the entry at 0-based index, the one above the current entry.
    void DeleteItemAt(int index);
    // Puts the editor on the current cell, scrolled into view, with that cell's text.
    void PlaceEditor() override;
    void CommitEdit() override;
    void selectCell(int row, int column) override;
    void dropCurrentCell() override;
    QString placedText() const override { return m_editor->text(); }
    QWidget *gridWidget() override { return this; }
    std::vector<size_t> selectedPositions() const override { return m_selection.positions(); }
    // Empties the selection, repainting the rows that were selected when asked to.
    void ClearSelection(bool repaint);
    void SelectAll();
    // Exactly these rows become the selection; the current cell stays where it is.
    void selectRows(const std::vector<int> &rows);
    // Makes row the current and only selected entry and starts editing its word.
    void SelectItem(int row) { selectCell(row, 1); }
    // Entries were inserted after row: the selected rows below it move down with them.
    void shiftSelectionAfter(int row, int count);
    // After a step of the library's history: the entries at these ascending positions
    // become the selection and the first of them current (lexicariumview_undo.cpp).
    void showStepEntries(const std::vector<int> &positions);

    int currentRow() const override { return m_nCurRow; }
    int currentColumn() const override { return m_nCurCol; }
    bool isEditing() const { return m_bEditing; }
    // The grid's rows: the header and one per entry.
    int rowCount() const { return entryCount() + 1; }
    const SelectionList &selection() const { return m_selection.rows(); }
    CCellEdit *cellEditor() const override { return m_editor->widget(); }

    QPoint scrollPosition() const;
    QSize scrollSize() const { return m_grid.scrollSize(rowCount()); }
    const GridGeometry &gridGeometry() const { return m_grid; }

signals:
    // The enabled state of the commands that act on the grid may have changed.
    void commandStateChanged();
    // The current cell was set or dropped: row is the current entry's 1-based row, 0 for
    // none. Sent also when the row stays and only the column moved.
    void currentEntryChanged(int row);
    // The editor was put on the current cell (true) or the current cell was dropped (false).
    void editorPlaced(bool placed);

protected:
    bool event(QEvent *event) override;

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    bool onPrivateMessage(PrivateMessage *message);
    int entryCount() const;
    const CWordItem *entryAt(int row) const;
    void updateScrollSize();
    // Lays the grid out for the screen's resolution and the entries; dragged widths are lost.
    void resetGeometry();
    QPoint toLogical(QPoint viewportPos) const { return viewportPos + scrollPosition(); }
    // The viewport rectangle of a grid row, across the whole viewport.
    QRect viewportRowRect(int row) const;

    // Selection and the current cell (lexicariumview_select.cpp)
    // A press that does not grab a column border.
    void onCellPress(QMouseEvent *event);
    void clickEntry(int row, int column, Qt::KeyboardModifiers modifiers);
    // Shift-click and the Shift keys: the selection extends to row, which becomes current.
    void selectFromAnchor(int row, int column, bool adding);
    // The cell becomes current with the editor on it.
    void editCell(int row, int column);
    // With the left button held over the number column, the rows passed over are selected.
    bool dragOverNumbers(QMouseEvent *event);
    bool jumpKey(QKeyEvent *event);
    bool extendKey(QKeyEvent *event);
    void repaintSelectedRows();
    // Hides the editor; no cell is current.
    void forgetCurrentCell();
    // After entries were taken out by others than the grid's own commands.
    void followRemovedEntries(const std::vector<int> &positions);
    void ensureCellVisible(const QRect &cell);
    int editColumn() const;
    void sendPosition();
    void sendSelectionCount();
    void selectionChanged();

    // Editing (lexicariumview_edit.cpp)
    // One of the editor's cell-movement messages.
    void onCellMessage(int message);
    // The cell the move leads to becomes current, the editor's text stored first when asked;
    // false where there is no further to go.
    bool moveCurrentCell(CellMoves::Move move, bool storeFirst);
    void finishDeletion(int row);

    // Changes of the library, whoever made them (lexicariumview_notify.cpp)
    void entriesInserted(int first, int count) override;
    void entriesInsertedAt(const std::vector<int> &positions) override;
    void entriesRemoved(const std::vector<int> &positions) override;
    void entryChanged(int position) override;
    void afterRowCountChanged();
    void sendTotal();

    CLexicariumDoc *m_pDocument;
    int m_nCurCol = 0;
    int m_nCurRow = 0;
    bool m_bEditing = false;
    GridGeometry m_grid;
    GridPainter m_painter;
    ColumnDrag m_columnDrag{viewport(), m_grid};
    RangeSelection m_selection;
    std::unique_ptr<PlacedEditor> m_editor;
    // While the grid's own commands take entries out; they place the current cell after.
    bool m_bRemovingOwn = false;
    QList<QAction *> m_contextActions;
    std::unique_ptr<EntryClipboard> m_clipboard;
};
