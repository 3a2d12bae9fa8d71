#pragma once

#include <QAbstractScrollArea>
#include <memory>
#include <string>
#include <vector>

#include "grid/columndrag.h"
#include "grid/gridgeometry.h"
#include "grid/gridpainter.h"
#include "grid/selectionlist.h"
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
    // Stores the editor's text into the current cell's field.
    void CommitEdit() override;
    // Makes the cell current, its entry the only one selected, and starts editing it.
    void selectCell(int row, int column) override;
    // Drops the current cell and the selection; text typed into the editor is not stored.
    void dropCurrentCell() override;
    QString placedText() const override { return m_placedText; }
    QWidget *gridWidget() override { return this; }
    std::vector<size_t> selectedPositions() const override;
    // Empties the selection, repainting the rows that were selected when asked to.
    void ClearSelection(bool repaint);
    void SelectAll();
    // Exactly these rows become the selection; the current cell stays where it is.
    void selectRows(const std::vector<int> &rows);
    // Makes row the current and only selected entry and starts editing its word.
    void SelectItem(int row);
    // Entries were inserted after row: the selected rows below it move down with them.
    void shiftSelectionAfter(int row, int count);
    // After a step of the library's history: the entries at these ascending positions
    // become the selection and the first of them current (lexicariumview_undo.cpp).
    void showStepEntries(const std::vector<int> &positions);

    // Digits only; an empty text is 0. False for anything else or for a value above 65535.
    static bool ParseLesson(const std::string &text, uint16_t *value);

    int currentRow() const override { return m_nCurRow; }
    int currentColumn() const override { return m_nCurCol; }
    bool isEditing() const { return m_bEditing; }
    // The grid's rows: the header and one per entry.
    int rowCount() const { return entryCount() + 1; }
    const SelectionList &selection() const { return m_selection; }
    bool isSelected(int row) const;
    CCellEdit *cellEditor() const override { return m_edit; }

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
    virtual bool onPrivateMessage(PrivateMessage *message);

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
    // A press that does not grab a column border.
    void onCellPress(QMouseEvent *event);

    void updateScrollSize();
    void fitRowNumbers();
    QPoint toLogical(QPoint viewportPos) const { return viewportPos + scrollPosition(); }
    // The viewport rectangle of a grid row, across the whole viewport.
    QRect viewportRowRect(int row) const;

    int m_nCurCol = 0;
    int m_nCurRow = 0;
    bool m_bEditing = false;
    GridGeometry m_grid;
    GridPainter m_painter;

    ColumnDrag m_columnDrag{viewport(), m_grid};

    SelectionList m_selection;   // selected rows, 1-based
    int m_nAnchorRow = 0;        // where a range selected with Shift starts

    int entryCount() const;

    // Selection and the current cell
    void hideEditor();
    void clickEntry(int row, int column, Qt::KeyboardModifiers modifiers);
    // Shift-click and the Shift keys: the rows from the anchor to row become the selection,
    // or join it when adding, and row becomes current.
    void selectFromAnchor(int row, int column, bool adding);
    bool extendKey(QKeyEvent *event);
    // With the left button held over the number column, the rows passed over are selected.
    bool dragOverNumbers(QMouseEvent *event);
    void ensureCellVisible(const QRect &cell);
    bool jumpKey(QKeyEvent *event);
    void sendPosition();
    void sendSelectionCount();
    void setSingleSelection(int row);
    // After entries were taken out by others than the grid's own commands.
    void followRemovedEntries(const std::vector<int> &positions);
    void fitEditorToCell();
    // Editing
    const CWordItem *entryAt(int row) const;
    void onCellMessage(int message);
    void giveEditorFocus();
    void placeEditorText(const CWordItem &item, int width);
    bool commitText(int row, int column, const QString &text);
    bool commitPhonetic(int row, const QString &text);
    bool commitLesson(int row, const QString &text);
    bool accepted(LibraryEditor::Result result, int column);
    void refuse(const QString &text);
    void finishDeletion(int row);
    // Changes of the library, whoever made them
    void entriesInserted(int first, int count) override;
    void entriesInsertedAt(const std::vector<int> &positions) override;
    void entriesRemoved(const std::vector<int> &positions) override;
    void entryChanged(int position) override;
    void sendTotal();
    void afterRowCountChanged();

    CLexicariumDoc *m_pDocument;
    CCellEdit *m_edit = nullptr;
    QString m_placedText;   // the editor's text as PlaceEditor put it there
    // While the grid's own commands take entries out; they place the current cell after.
    bool m_bRemovingOwn = false;
    QList<QAction *> m_contextActions;
    std::unique_ptr<EntryClipboard> m_clipboard;
};
