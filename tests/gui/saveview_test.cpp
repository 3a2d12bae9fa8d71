// Saving drops the entries without a word; the grid stays as the user left it: scroll
// position, column widths, page setup, and the current cell and selection on their entries.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTemporaryDir>

#include "support/gridharness.h"

using namespace gridtest;

namespace {

struct SaveCase
{
    const char *name;
    const char *setup;    // run after the grid was scrolled to row 25
    const char *expected; // the grid's state after the save
};

// 60 entries; 5, 31 and 40 have no word.
std::vector<Entry> entriesWithBlanks()
{
    std::vector<Entry> entries = numbered(60);
    for (int row : {5, 31, 40})
        entries[size_t(row - 1)].word.clear();
    return entries;
}

// Drags the right border of the meaning column by dx.
void dragMeaningBorder(GridHarness &h, int dx)
{
    const QPoint from(h.grid().x4() - h.view->scrollPosition().x(), h.grid().m_nRowHeight / 2);
    QTest::mousePress(h.viewport(), Qt::LeftButton, {}, from);
    QTest::mouseMove(h.viewport(), from + QPoint(dx, 0));
    QTest::mouseRelease(h.viewport(), Qt::LeftButton, {}, from + QPoint(dx, 0));
}

} // namespace

TEST(SaveKeepsTheView, ScrollWidthsPageSetupAndTheCurrentCellStay)
{
    const SaveCase cases[] = {
        {"the current cell and the selection follow their entries", "click 30 3; ctrl 35 1",
         "cur 33/1 editing sel [33 29] editor 33/1 'w35'"},
        {"a current entry that was dropped leaves no current cell", "click 33 1; ctrl 31 1",
         "cur 0/0 idle sel [31] editor hidden"},
        {"no current cell stays none", "", "cur 0/0 idle sel [] editor hidden"},
    };
    for (const SaveCase &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        GridHarness h;
        h.open(entriesWithBlanks());
        const int defaultWidth = h.grid().m_nMeaningWidth;
        dragMeaningBorder(h, 40);
        const int meaningWidth = h.grid().m_nMeaningWidth;
        h.print->printSettings().m_nLeftMargin = 250;
        h.view->verticalScrollBar()->setValue(25 * h.grid().m_nRowHeight);
        h.run(c.setup);
        const int scroll = h.view->verticalScrollBar()->value();

        ASSERT_TRUE(h.doc.saveDocument(dir.filePath(QStringLiteral("s.bwl")).toStdString()));

        EXPECT_EQ(h.entryCount(), 57);
        EXPECT_EQ(h.view->verticalScrollBar()->value(), scroll);
        EXPECT_EQ(h.grid().m_nMeaningWidth, meaningWidth);
        EXPECT_GT(meaningWidth, defaultWidth);
        EXPECT_EQ(h.print->printSettings().m_nLeftMargin, 250);
        const std::string state = "cur " + std::to_string(h.view->currentRow()) + "/"
            + std::to_string(h.view->currentColumn()) + (h.view->isEditing() ? " editing" : " idle") + " sel "
            + h.selectionDump() + " editor " + h.editorDump();
        EXPECT_EQ(state, c.expected);
    }
}
