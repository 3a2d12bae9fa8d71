#pragma once

#include <QAbstractScrollArea>
#include <QFont>
#include <QPixmap>
#include <string>
#include <vector>

#include "model/lexicariumdoc.h"
#include "views/gridgeometry.h"

class PrivateMessage;

// The word grid: a header row, a number column and the word, transcription, meaning and
// lesson of every entry, drawn by hand. The header and the number column scroll with the
// entries. The borders of the data columns can be dragged with the mouse.
class CLexicariumView : public QAbstractScrollArea, public CDocumentView
{
    Q_OBJECT

public:
    explicit CLexicariumView(CLexicariumDoc *doc, QWidget *parent = nullptr);
    ~CLexicariumView() override;

    CLexicariumDoc *GetDocument() const { return m_pDocument; }
    void OnInitialUpdate() override;

    // Draws the part of the grid inside clip; painter and clip are in scrolled coordinates.
    void OnDraw(QPainter &painter, const QRect &clip);
    // Draws one entry row over what is there, filling its cells; painter as for OnDraw.
    void DrawRow(QPainter &painter, int row, bool selected);
    // Repaints one entry row at once, shown selected or not whatever the selection says.
    void repaintRow(int row, bool selected);

    QPoint scrollPosition() const;
    QSize scrollSize() const { return m_grid.scrollSize(m_nRows); }
    const GridGeometry &gridGeometry() const { return m_grid; }

signals:
    // The enabled state of the commands that act on the grid may have changed.
    void commandStateChanged();

protected:
    bool event(QEvent *event) override;
    virtual bool onPrivateMessage(PrivateMessage *message);

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

    // A press that does not grab a column border.
    virtual void onCellPress(QMouseEvent *event);
    // Puts the cell editor over the current cell after the layout changed.
    virtual void PlaceEditor();

    bool isSelected(int row) const;
    void updateScrollSize();
    QPoint toLogical(QPoint viewportPos) const { return viewportPos + scrollPosition(); }
    // The viewport rectangle of a grid row, across the whole viewport.
    QRect viewportRowRect(int row) const;

    int m_nRows = 21;
    int m_nCurCol = 0;
    int m_nCurRow = 0;
    bool m_bEditing = false;
    GridGeometry m_grid;
    QFont m_fontWord;
    QFont m_fontPhonetic;
    QFont m_fontText;

    int m_nDragBorder = 0;
    bool m_bDragging = false;
    int m_nDragX = 0;

    std::vector<int> m_selection;   // selected rows, 1-based
    std::string m_strQuickFind;
    QObject *m_pFindWordDlg = nullptr;
    QObject *m_pFindTextDlg = nullptr;

private:
    void fillBands(QPainter &painter, const QRect &clip);
    void drawGridLines(QPainter &painter, const QRect &clip);
    void drawNumberButtons(QPainter &painter, const QRect &clip);
    void drawHeader(QPainter &painter);
    void drawEntry(QPainter &painter, int row, bool selected);
    bool shownSelected(int row) const;
    int entryCount() const;

    void beginDrag(int border, int x);
    void moveDrag(int x);
    void endDrag();
    QRect trackingLineRect() const;
    void paintDragFrame(QPainter &painter);

    CLexicariumDoc *m_pDocument;
    // While a column border is dragged the grid stays as it was when the drag began and
    // only the tracking line moves over this picture of it.
    QPixmap m_dragSnapshot;
    int m_nRepaintRow = 0;            // a row repaintRow() is painting, 0 when none
    bool m_bRepaintSelected = false;
};
