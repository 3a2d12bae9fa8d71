// Editing in the word grid: clicks, the current cell and the selection, the editor's keys,
// storing the editor's text, and the commands that add and delete entries. Each case runs a
// script of real mouse and key events and compares the resulting state as text.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>

#include "model/entrystream.h"
#include "model/phoneticsymbols.h"
#include "support/gridharness.h"

using namespace gridtest;

namespace {

// Each case is run through runCases, which opens a fresh harness, runs setup, calls mark and only
// then runs act, so only the act's reports and changes reach the compared dump.
struct ScriptCase
{
    // Used both as the SCOPED_TRACE label and as the failure message, so it should be unique
    // within its array to point at the failing case.
    const char *name;
    // Zero gives an empty library, as the cases for a click below the grid and for adding to an
    // empty library use.
    int entries;           // entries w1.. with lessons 1..
    const char *setup;     // not recorded
    const char *act;       // recorded
    // Lines are cur, entries, tree, status, boxes and modified; a trailing commands line appears
    // in the cases where the act ran commands that were disabled.
    const char *expected;  // GridHarness::dump() afterwards
};

// Takes a half-open range so callers can pass std::begin and std::end of any fixed case array.
void runCases(const ScriptCase *begin, const ScriptCase *end)
{
    for (const ScriptCase *c = begin; c != end; ++c) {
        // Any failure inside the loop body, including ones raised inside the harness, is tagged
        // with the case name.
        SCOPED_TRACE(c->name);
        // A new harness per case, so selection, anchor, modified flag and recorded messages never
        // carry over from the case before.
        GridHarness h;
        // From the expected dumps, entry N holds word wN, transcription pN, meaning mN and lesson
        // N: clicking 5 3 shows 'm5', clicking 1 4 shows '1'.
        h.open(numbered(c->entries));
        h.run(c->setup);
        // Must come after setup; marking earlier would let setup's status reports and tree changes
        // show up in the expected text.
        h.mark();
        h.run(c->act);
        // The whole dump is compared as one string, so any unexpected extra report or change fails
        // the case.
        EXPECT_EQ(h.dump(), c->expected) << c->name;
    }
}

} // namespace

// Columns are numbered as the expectations show: 0 the number, 1 the word, 2 the transcription, 3
// the meaning, 4 the lesson; rows count from 1.
TEST(GridEditing, ClicksAndCellMovesFollowTheRules)
{
    // The status line lists each position and selection report made during the act, comma
    // separated, and '-' when there was none: "header; click 3 1" reports row 0 col 0 and then row
    // 3 col 1, while keys that only move the cell report no selection.
    const ScriptCase cases[] = {
        {"a click on the number cell edits the word", 5, "", "click 3 0",
         R"(cur 3/1 editing sel [3] editor 3/1 'w3' focus editor
entries w1:1 w2:2 w3:3 w4:4 w5:5
tree -
status pos row 3 col 1 | sel 1
boxes -
modified 0)"},
        {"a plain click makes the clicked entry the only selected one", 5, "click 2 1; ctrl 4 1", "click 5 3",
         R"(cur 5/3 editing sel [5] editor 5/3 'm5' focus editor
entries w1:1 w2:2 w3:3 w4:4 w5:5
tree -
status pos row 5 col 3 | sel 1
boxes -
modified 0)"},
        {"a ctrl click puts its entry at the head of the selection", 5, "click 2 1; ctrl 4 1", "ctrl 1 4",
         R"(cur 1/4 editing sel [1 4 2] editor 1/4 '1' focus editor
entries w1:1 w2:2 w3:3 w4:4 w5:5
tree -
status pos row 1 col 4 | sel 3
boxes -
modified 0)"},
        {"a ctrl click on a selected entry deselects it and keeps the editor on it", 5, "click 2 1; ctrl 4 1", "ctrl 4 2",
         R"(cur 4/2 editing sel [2] editor 4/2 'p4' focus editor
entries w1:1 w2:2 w3:3 w4:4 w5:5
tree -
status pos row 4 col 2 | sel 1
boxes -
modified 0)"},
        {"a click stores the typed text into the cell it leaves", 5, "click 2 1; edit; type x", "click 4 3",
         R"(cur 4/3 editing sel [4] editor 4/3 'm4' focus editor
entries w1:1 w2x:2 w3:3 w4:4 w5:5
tree -
status pos row 4 col 3 | sel 1
boxes -
modified 1)"},
        {"a header click drops the current cell and the typed text", 5, "click 2 1; edit; type zzz", "header; click 3 1",
         R"(cur 3/1 editing sel [3] editor 3/1 'w3' focus editor
entries w1:1 w2:2 w3:3 w4:4 w5:5
tree -
status pos row 0 col 0, row 3 col 1 | sel 0, 1
boxes -
modified 0)"},
        {"one click and typing goes into the cell after its text", 5, "", "click 2 1; type xyz; click 3 1",
         R"(cur 3/1 editing sel [3] editor 3/1 'w3' focus editor
entries w1:1 w2xyz:2 w3:3 w4:4 w5:5
tree -
status pos row 2 col 1, row 3 col 1 | sel 1, 1
boxes -
modified 1)"},
        {"a click right of the grid drops the current cell and the selection", 5, "click 2 1; ctrl 3 1", "right 2",
         R"(cur 0/0 idle sel [] editor hidden focus view
entries w1:1 w2:2 w3:3 w4:4 w5:5
tree -
status pos row 0 col 0 | sel 0
boxes -
modified 0)"},
        {"a click below an empty library adds entry 1 in lesson 1", 0, "", "below",
         R"(cur 1/1 editing sel [1] editor 1/1 '' focus editor
entries :1
tree +''
status pos row 1 col 1 | sel 1
boxes -
modified 0)"},
        {"select all lists the entries in order and leaves the editor and its text", 3, "click 2 3; edit; type Q", "cmd 32774",
         R"(cur 2/3 editing sel [1 2 3] editor 2/3 'm2Q' focus editor
entries w1:1 w2:2 w3:3
tree -
status pos - | sel 3
boxes -
modified 0)"},
        {"a plain click after select all selects one entry", 3, "cmd 32774", "click 3 1",
         R"(cur 3/1 editing sel [3] editor 3/1 'w3' focus editor
entries w1:1 w2:2 w3:3
tree -
status pos row 3 col 1 | sel 1
boxes -
modified 0)"},
        {"tab in the grid wraps to the next word without storing", 3, "click 1 4; edit; type 7; focus view", "key Tab",
         R"(cur 2/1 editing sel [1] editor 2/1 'w2' focus view
entries w1:1 w2:2 w3:3
tree -
status pos row 2 col 1 | sel -
boxes -
modified 0)"},
        {"tab in the grid at the last lesson does nothing", 3, "click 3 4; focus view", "key Tab",
         R"(cur 3/4 editing sel [3] editor 3/4 '3' focus view
entries w1:1 w2:2 w3:3
tree -
status pos - | sel -
boxes -
modified 0)"},
        {"shift+tab in the grid moves on as tab does", 3, "click 1 4; focus view", "key Shift+Tab",
         R"(cur 2/1 editing sel [1] editor 2/1 'w2' focus view
entries w1:1 w2:2 w3:3
tree -
status pos row 2 col 1 | sel -
boxes -
modified 0)"},
        {"backtab in the grid moves on as tab does", 3, "click 2 3; focus view", "key Shift+Backtab",
         R"(cur 2/4 editing sel [2] editor 2/4 '2' focus view
entries w1:1 w2:2 w3:3
tree -
status pos row 2 col 4 | sel -
boxes -
modified 0)"},
        {"enter in the grid is ignored", 3, "click 2 2; focus view", "key Return",
         R"(cur 2/2 editing sel [2] editor 2/2 'p2' focus view
entries w1:1 w2:2 w3:3
tree -
status pos - | sel -
boxes -
modified 0)"},
        {"tab in the editor stores and moves to the next cell", 3, "click 2 1; edit; type x", "key Tab",
         R"(cur 2/2 editing sel [2] editor 2/2 'p2' focus editor
entries w1:1 w2x:2 w3:3
tree -
status pos row 2 col 2 | sel -
boxes -
modified 1)"},
        {"enter in a lesson stores and goes to the next word", 3, "click 2 4; edit; type 0", "key Return",
         R"(cur 3/1 editing sel [2] editor 3/1 'w3' focus editor
entries w1:1 w2:20 w3:3
tree -
status pos row 3 col 1 | sel -
boxes -
modified 1)"},
        {"right at the end of the text moves on", 3, "click 2 2; edit", "key Right",
         R"(cur 2/3 editing sel [2] editor 2/3 'm2' focus editor
entries w1:1 w2:2 w3:3
tree -
status pos row 2 col 3 | sel -
boxes -
modified 0)"},
        {"right inside the text only moves the cursor", 3, "click 2 2; edit; key Home", "key Right",
         R"(cur 2/2 editing sel [2] editor 2/2 'p2' focus editor
entries w1:1 w2:2 w3:3
tree -
status pos - | sel -
boxes -
modified 0)"},
        {"left at the start of a word goes back to the lesson above", 3, "click 2 1; edit; key Home", "key Left",
         R"(cur 1/4 editing sel [2] editor 1/4 '1' focus editor
entries w1:1 w2:2 w3:3
tree -
status pos row 1 col 4 | sel -
boxes -
modified 0)"},
        {"left inside the text only moves the cursor", 3, "click 2 1; edit", "key Left",
         R"(cur 2/1 editing sel [2] editor 2/1 'w2' focus editor
entries w1:1 w2:2 w3:3
tree -
status pos - | sel -
boxes -
modified 0)"},
        {"backspace in an empty word goes back and stores the empty word", 5,
         "click 3 1; edit; key Backspace; key Backspace", "key Backspace",
         R"(cur 2/4 editing sel [3] editor 2/4 '2' focus editor
entries w1:1 w2:2 :3 w4:4 w5:5
tree -'w3', +''
status pos row 2 col 4 | sel -
boxes -
modified 1)"},
        {"up and down keep the column", 5, "click 3 3; edit", "key Up; key Down; key Down",
         R"(cur 4/3 editing sel [3] editor 4/3 'm4' focus editor
entries w1:1 w2:2 w3:3 w4:4 w5:5
tree -
status pos row 2 col 3, row 3 col 3, row 4 col 3 | sel -
boxes -
modified 0)"},
        {"up in the first row does nothing", 2, "click 1 2; edit; type z", "key Up",
         R"(cur 1/2 editing sel [1] editor 1/2 'p1z' focus editor
entries w1:1 w2:2
tree -
status pos - | sel -
boxes -
modified 0)"},
        {"down in the last row does nothing", 2, "click 2 2; edit", "key Down",
         R"(cur 2/2 editing sel [2] editor 2/2 'p2' focus editor
entries w1:1 w2:2
tree -
status pos - | sel -
boxes -
modified 0)"},
        {"tab in the editor at the last lesson neither moves nor stores", 3, "click 3 4; edit; type 5", "key Tab",
         R"(cur 3/4 editing sel [3] editor 3/4 '35' focus editor
entries w1:1 w2:2 w3:3
tree -
status pos - | sel -
boxes -
modified 0)"},
        {"ctrl+enter outside the lesson column moves on", 3, "click 2 2; edit", "key Ctrl+Return",
         R"(cur 2/3 editing sel [2] editor 2/3 'm2' focus editor
entries w1:1 w2:2 w3:3
tree -
status pos row 2 col 3 | sel -
boxes -
modified 0)"},
        {"ctrl+enter at the last lesson stores it and appends an entry in that lesson", 3,
         "click 3 4; edit; type 1", "key Ctrl+Return",
         R"(cur 4/1 editing sel [4] editor 4/1 '' focus editor
entries w1:1 w2:2 w3:31 :31
tree +''
status pos row 4 col 1 | sel 1
boxes -
modified 1)"},
        {"ctrl+enter without a change adds an entry and leaves the library unmodified", 3,
         "click 3 4; edit", "key Ctrl+Return",
         R"(cur 4/1 editing sel [4] editor 4/1 '' focus editor
entries w1:1 w2:2 w3:3 :3
tree +''
status pos row 4 col 1 | sel 1
boxes -
modified 0)"},
        {"ctrl+backspace outside the word column goes back", 3, "click 2 3; edit", "key Ctrl+Backspace",
         R"(cur 2/2 editing sel [2] editor 2/2 'p2' focus editor
entries w1:1 w2:2 w3:3
tree -
status pos row 2 col 2 | sel -
boxes -
modified 0)"},
        {"ctrl+backspace on the first word does nothing", 3, "click 1 1; edit", "key Ctrl+Backspace",
         R"(cur 1/1 editing sel [1] editor 1/1 'w1' focus editor
entries w1:1 w2:2 w3:3
tree -
status pos - | sel -
boxes -
modified 0)"},
    };
    // The same runner serves every script table in this file, so its open, setup, mark, act, dump
    // order applies here too.
    runCases(std::begin(cases), std::end(cases));
}

// Range selection: the anchor is the entry of the last click without Shift, or the entry a
// key without Shift moved to; Shift selects from it, Ctrl+Shift adds the rows to the selection.
TEST(GridEditing, ShiftSelectsTheRowsFromTheAnchor)
{
    // Worked example from the first case: the ctrl click on 4 makes 4 the anchor, so shift 7 1
    // selects 4 to 7 and drops entry 2, giving [4 5 6 7]. In the case that crosses the anchor,
    // click 4 then Shift+Down gives [4 5], Shift+Up gives [4], Shift+Up again [3 4], hence the
    // counts 2, 1, 2.
    const ScriptCase cases[] = {
        {"a shift click selects from the anchor to the clicked entry", 8, "click 2 1; ctrl 4 1", "shift 7 1",
         R"(cur 7/1 editing sel [4 5 6 7] editor 7/1 'w7' focus editor
entries w1:1 w2:2 w3:3 w4:4 w5:5 w6:6 w7:7 w8:8
tree -
status pos row 7 col 1 | sel 4
boxes -
modified 0)"},
        {"a second shift click keeps the anchor", 8, "click 3 1", "shift 6 1; shift 1 2",
         R"(cur 1/2 editing sel [1 2 3] editor 1/2 'p1' focus editor
entries w1:1 w2:2 w3:3 w4:4 w5:5 w6:6 w7:7 w8:8
tree -
status pos row 6 col 1, row 1 col 2 | sel 4, 3
boxes -
modified 0)"},
        {"shift+down from the editor extends the selection", 8, "click 3 1", "key Shift+Down; key Shift+Down",
         R"(cur 5/1 editing sel [3 4 5] editor 5/1 'w5' focus editor
entries w1:1 w2:2 w3:3 w4:4 w5:5 w6:6 w7:7 w8:8
tree -
status pos row 4 col 1, row 5 col 1 | sel 2, 3
boxes -
modified 0)"},
        {"shift+up from the grid extends the selection upwards", 8, "click 5 2; focus view", "key Shift+Up; key Shift+Up",
         R"(cur 3/2 editing sel [3 4 5] editor 3/2 'p3' focus view
entries w1:1 w2:2 w3:3 w4:4 w5:5 w6:6 w7:7 w8:8
tree -
status pos row 4 col 2, row 3 col 2 | sel 2, 3
boxes -
modified 0)"},
        {"going back over the anchor selects the other side", 8, "click 4 1", "key Shift+Down; key Shift+Up; key Shift+Up",
         R"(cur 3/1 editing sel [3 4] editor 3/1 'w3' focus editor
entries w1:1 w2:2 w3:3 w4:4 w5:5 w6:6 w7:7 w8:8
tree -
status pos row 5 col 1, row 4 col 1, row 3 col 1 | sel 2, 1, 2
boxes -
modified 0)"},
        {"ctrl+shift+end selects to the last entry", 8, "click 3 1", "key Ctrl+Shift+End",
         R"(cur 8/1 editing sel [3 4 5 6 7 8] editor 8/1 'w8' focus editor
entries w1:1 w2:2 w3:3 w4:4 w5:5 w6:6 w7:7 w8:8
tree -
status pos row 8 col 1 | sel 6
boxes -
modified 0)"},
        {"ctrl+shift+home selects to the first entry", 8, "click 3 2", "key Ctrl+Shift+Home",
         R"(cur 1/2 editing sel [1 2 3] editor 1/2 'p1' focus editor
entries w1:1 w2:2 w3:3 w4:4 w5:5 w6:6 w7:7 w8:8
tree -
status pos row 1 col 2 | sel 3
boxes -
modified 0)"},
        {"an arrow without shift moves the anchor", 8, "click 2 1", "key Down; key Shift+Down",
         R"(cur 4/1 editing sel [3 4] editor 4/1 'w4' focus editor
entries w1:1 w2:2 w3:3 w4:4 w5:5 w6:6 w7:7 w8:8
tree -
status pos row 3 col 1, row 4 col 1 | sel 2
boxes -
modified 0)"},
        {"delete acts on exactly the range", 8, "click 2 1; shift 4 1", "cmd 32773",
         R"(cur 1/1 editing sel [1] editor 1/1 'w1' focus editor
entries w1:1 w5:5 w6:6 w7:7 w8:8
tree -'w2', -'w3', -'w4'
status pos row 1 col 1 | sel 1
boxes -
modified 1)"},
    };
    // Shares runCases, so each range case starts from a freshly opened library.
    runCases(std::begin(cases), std::end(cases));
}

// Ctrl+Shift-click adds the rows from the anchor to those already selected; a page of
// rows with Shift+PgDn, and back with Shift+PgUp.
TEST(GridEditing, CtrlShiftClickAddsARangeAndPagesExtendByAPage)
{
    GridHarness h;
    // Forty entries so that one page of rows is shorter than the list and Shift+PgDown stops
    // inside it.
    h.open(numbered(40));
    // Leaves the selection as [5 2] with entry 5 as the anchor, since the ctrl click was the last
    // one without Shift.
    h.run("click 2 1; ctrl 5 1");
    // Rows 5 to 7 are added after the existing selection: 5 is already there, so only 6 and 7 are
    // appended, giving [5 2 6 7].
    h.clickCell(7, 1, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(h.selectionDump(), "[5 2 6 7]");
    EXPECT_EQ(h.view->currentRow(), 7);

    // The plain click resets both the selection and the anchor to entry 1 before paging.
    h.run("click 1 1; key Shift+PgDown");
    // The page size depends on the viewport height, so it is read back from where the cursor
    // landed: landing on row 11 would mean a page of 10 and a selection of 11 rows.
    const int page = h.view->currentRow() - 1;
    // More than three rows rules out a key that merely moved by a row or two.
    EXPECT_GT(page, 3);
    EXPECT_EQ(h.view->selection().size(), page + 1);
    EXPECT_TRUE(h.view->selection().contains(page + 1));
    // Paging back returns to the anchor, so the range shrinks to the anchor alone.
    h.run("key Shift+PgUp");
    EXPECT_EQ(h.selectionDump(), "[1]");
    EXPECT_EQ(h.view->currentRow(), 1);
}

// Dragging with the left button over the number column selects the rows passed over;
// Delete, Copy and Print Selection then act on exactly those.
TEST(GridEditing, DraggingOverTheNumberColumnSelectsTheRowsPassedOver)
{
    GridHarness h;
    h.open(numbered(8));
    // Cell centres are in grid coordinates; subtracting the scroll position turns them into
    // viewport coordinates for the mouse events.
    const auto at = [&h](int row) { return h.cellCenter(row, 0) - h.view->scrollPosition(); };
    QTest::mousePress(h.viewport(), Qt::LeftButton, {}, at(3));
    // The drag goes down to 6 and back to 5, so row 6 must be dropped again: the selection follows
    // the rows between the press and the current point, not every row touched.
    for (int row : {4, 5, 6, 5}) {
        // The event has no button of its own but Qt::LeftButton among the held buttons, as a move
        // during a drag has.
        QMouseEvent move(QEvent::MouseMove, QPointF(at(row)), h.viewport()->mapToGlobal(QPointF(at(row))),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        // sendEvent delivers each move synchronously, so the grid has handled them all before the
        // release.
        QApplication::sendEvent(h.viewport(), &move);
    }
    QTest::mouseRelease(h.viewport(), Qt::LeftButton, {}, at(5));
    EXPECT_EQ(h.selectionDump(), "[3 4 5]");
    EXPECT_EQ(h.view->currentRow(), 5);
    // The command run here removes exactly rows 3 to 5, leaving w1 w2 w6 w7 w8.
    h.run("cmd 32773");
    EXPECT_EQ(h.entriesDump(), "w1:1 w2:2 w6:6 w7:7 w8:8");
}


// Both ways of dropping the current cell, a header click and a click right of the grid, must send
// the position report before the selection report, and nothing else.
TEST(GridEditing, DroppingTheCurrentCellReportsPositionThenSelection)
{
    for (const char *drop : {"header", "right 3"}) {
        SCOPED_TRACE(drop);
        GridHarness h;
        h.open(numbered(4));
        // mark comes after the selection is built, so only the reports of the drop are recorded.
        h.run("click 2 1; ctrl 3 2; mark");
        h.run(drop);
        // Comparing whole lists checks the order and that no further report follows.
        EXPECT_EQ(h.recorder.lines,
                  (QStringList{"WM_STATUS_POSITION row 0 col 0", "WM_STATUS_SELECTED 0"}));
    }
}

// What the library tree follows: the current entry's row whenever the current cell is set
// or dropped, by the grid's own signal and not by the status report.
TEST(GridEditing, CurrentEntryChangedNamesTheCurrentRow)
{
    GridHarness h;
    h.open(numbered(4));
    std::vector<int> rows;
    // The lambda keeps a reference to rows, which lives as long as the harness and its view in
    // this test.
    QObject::connect(h.view.get(), &CLexicariumView::currentEntryChanged, [&rows](int row) { rows.push_back(row); });
    // Row 0 after a header click means no current entry.
    const struct { const char *step; int row; } cases[] = {{"click 3 2", 3}, {"click 1 4", 1}, {"header", 0}};
    for (const auto &c : cases) {
        // Cleared before each step so only that step's emissions are inspected.
        rows.clear();
        h.run(c.step);
        ASSERT_FALSE(rows.empty()) << c.step;
        // A step may emit several times; only the last row counts, as that is where the grid ends
        // up.
        EXPECT_EQ(rows.back(), c.row) << c.step;
    }
}

TEST(GridEditing, EntryCommandsRenumberTheEntriesAndMoveTheCurrentCell)
{
    // The expected current rows fit the old current row minus the deleted rows at or above it, but
    // at least 1: current 5 with 2 and 5 deleted gives 3 (w4), current 5 with 4 and 5 deleted
    // gives 3 (w3), current 1 with 1 deleted gives 1 (w2). Adding or inserting an empty entry
    // leaves modified at 0, while storing a typed lesson first sets it.
    const ScriptCase cases[] = {
        {"insert after entry 4 of 10 copies its lesson", 10, "click 4 2", "cmd 32772",
         R"(cur 5/1 editing sel [5] editor 5/1 '' focus editor
entries w1:1 w2:2 w3:3 w4:4 :4 w5:5 w6:6 w7:7 w8:8 w9:9 w10:10
tree +''
status pos row 5 col 1 | sel 1
boxes -
modified 0)"},
        {"insert stores the typed lesson before copying it", 10, "click 4 4; edit; type 2", "cmd 32772",
         R"(cur 5/1 editing sel [5] editor 5/1 '' focus editor
entries w1:1 w2:2 w3:3 w4:42 :42 w5:5 w6:6 w7:7 w8:8 w9:9 w10:10
tree +''
status pos row 5 col 1 | sel 1
boxes -
modified 1)"},
        {"add to an empty library makes entry 1 in lesson 1", 0, "", "cmd 32771",
         R"(cur 1/1 editing sel [1] editor 1/1 '' focus view
entries :1
tree +''
status pos row 1 col 1 | sel 1
boxes -
modified 0)"},
        {"deleting entries 2 and 5 of 8 makes the former entry 4 current", 8, "click 2 1; ctrl 5 1", "cmd 32773",
         R"(cur 3/1 editing sel [3] editor 3/1 'w4' focus editor
entries w1:1 w3:3 w4:4 w6:6 w7:7 w8:8
tree -'w2', -'w5'
status pos row 3 col 1 | sel 1
boxes -
modified 1)"},
        {"deleting the last two entries makes the entry above them current", 5, "click 4 1; ctrl 5 1", "cmd 32773",
         R"(cur 3/1 editing sel [3] editor 3/1 'w3' focus editor
entries w1:1 w2:2 w3:3
tree -'w4', -'w5'
status pos row 3 col 1 | sel 1
boxes -
modified 1)"},
        {"deleting the first entry makes the new first entry current", 3, "click 1 2", "cmd 32773",
         R"(cur 1/1 editing sel [1] editor 1/1 'w2' focus editor
entries w2:2 w3:3
tree -'w1'
status pos row 1 col 1 | sel 1
boxes -
modified 1)"},
        {"deleting the only entry drops the current cell", 1, "click 1 3", "cmd 32773",
         R"(cur 0/0 idle sel [] editor hidden focus view
entries -
tree -'w1'
status pos row 0 col 0 | sel 0
boxes -
modified 1)"},
        {"deleting every entry drops the current cell", 4, "click 2 2; cmd 32774", "cmd 32773",
         R"(cur 0/0 idle sel [] editor hidden focus view
entries -
tree -'w1', -'w2', -'w3', -'w4'
status pos row 0 col 0 | sel 0
boxes -
modified 1)"},
        {"ctrl+backspace on entry 5 deletes entry 4 and drops the typed text", 6, "click 5 1; edit; type Q",
         "key Ctrl+Backspace",
         R"(cur 4/1 editing sel [4] editor 4/1 'w5' focus editor
entries w1:1 w2:2 w3:3 w5:5 w6:6
tree -'w4'
status pos row 4 col 1 | sel 1
boxes -
modified 1)"},
        {"the tree selects an entry", 5, "click 1 2; ctrl 2 1", "msg 7F3A 4",
         R"(cur 4/1 editing sel [4] editor 4/1 'w4' focus editor
entries w1:1 w2:2 w3:3 w4:4 w5:5
tree -
status pos row 4 col 1 | sel 1
boxes -
modified 0)"},
        {"the tree deletes an entry by selecting and deleting it", 5, "click 1 1", "msg 7F3F 3",
         R"(cur 2/1 editing sel [2] editor 2/1 'w2' focus editor
entries w1:1 w2:2 w4:4 w5:5
tree -'w3'
status pos row 3 col 1, row 2 col 1 | sel 1, 1
boxes -
modified 1)"},
        {"the tree asks to edit an entry: the focus goes into the editor", 3, "click 3 3", "msg 7F40 2",
         R"(cur 2/1 editing sel [2] editor 2/1 'w2' focus editor
entries w1:1 w2:2 w3:3
tree -
status pos row 2 col 1 | sel 1
boxes -
modified 0)"},
        {"the tree adds an entry: the grid takes the focus", 1, "click 1 1; edit", "msg 7F3E 0",
         R"(cur 2/1 editing sel [2] editor 2/1 '' focus view
entries w1:1 :1
tree +''
status pos row 2 col 1 | sel 1
boxes -
modified 0)"},
        {"without entries only add is enabled", 0, "", "cmd 32772; cmd 32773; cmd 32774",
         R"(cur 0/0 idle sel [] editor hidden focus view
entries -
tree -
status pos - | sel -
boxes -
modified 0
commands 32772 disabled, 32773 disabled, 32774 disabled)"},
        {"without a current entry insert and delete are disabled", 3, "click 2 1; header", "cmd 32772; cmd 32773",
         R"(cur 0/0 idle sel [] editor hidden focus view
entries w1:1 w2:2 w3:3
tree -
status pos - | sel -
boxes -
modified 0
commands 32772 disabled, 32773 disabled)"},
    };
    // Each entry command case starts from its own numbered library through runCases.
    runCases(std::begin(cases), std::end(cases));
}

// Storing the editor's text: the new text replaces the cell's whole text, then Enter.
TEST(GridEditing, StoringTextFollowsTheFieldRules)
{
    struct Case
    {
        const char *name;
        int row, column;
        const char *text;      // typed; "input:" text comes from an input method
        const char *expected;  // entries, tree, boxes, modified
    };
    // Entry 2 has all fields empty, for the cases that fill an empty word.
    const std::vector<Entry> library = {
        {"apple", "ph", "me", 1}, {"", "", "", 2}, {"cherry", "ch", "cm", 3}};
    // Expected text is the entries with word|transcription|meaning:lesson, then the first tree
    // line, the message boxes and the modified flag, joined by " / ".
    const Case cases[] = {
        {"same first letter in another case: no tree message", 1, 1, "Apricot",
         "Apricot|ph|me:1 ||:2 cherry|ch|cm:3 / tree - / boxes - / modified 1"},
        {"another first letter: the tree takes the entry out and back", 1, 1, "banana",
         "banana|ph|me:1 ||:2 cherry|ch|cm:3 / tree -'apple', +'banana' / boxes - / modified 1"},
        {"emptying a word moves it to the group of empty words", 1, 1, "",
         "|ph|me:1 ||:2 cherry|ch|cm:3 / tree -'apple', +'' / boxes - / modified 1"},
        {"an empty word files with words that begin with 1", 2, 1, "1abc",
         "apple|ph|me:1 1abc||:2 cherry|ch|cm:3 / tree - / boxes - / modified 1"},
        {"an empty word that gets a letter moves", 2, 1, "abc",
         "apple|ph|me:1 abc||:2 cherry|ch|cm:3 / tree -'', +'abc' / boxes - / modified 1"},
        {"the same word typed again changes nothing", 1, 1, "apple",
         "apple|ph|me:1 ||:2 cherry|ch|cm:3 / tree - / boxes - / modified 0"},
        {"transcription", 1, 2, "fu:d",
         "apple|fu:d|me:1 ||:2 cherry|ch|cm:3 / tree - / boxes - / modified 1"},
        {"transcription pasted as symbols is stored as codes", 1, 2, "input:ˈwelkəm ʤɒɡ",
         "apple|5welkEm dVCg|me:1 ||:2 cherry|ch|cm:3 / tree - / boxes - / modified 1"},
        {"a symbol without a code", 1, 2, "input:ˈʘ",
         "apple|ph|me:1 ||:2 cherry|ch|cm:3 / tree - / boxes refused(音标) / modified 0"},
        {"meaning in Chinese is stored as GBK", 3, 3, "input:苹果",
         "apple|ph|me:1 ||:2 cherry|ch|\\xC6\\xBB\\xB9\\xFB:3 / tree - / boxes - / modified 1"},
        {"lesson with a letter", 1, 4, "12a",
         "apple|ph|me:1 ||:2 cherry|ch|cm:3 / tree - / boxes 数据无效！ / modified 0"},
        {"empty lesson is 0", 1, 4, "",
         "apple|ph|me:0 ||:2 cherry|ch|cm:3 / tree - / boxes - / modified 1"},
        {"lesson with leading zeros", 1, 4, "00042",
         "apple|ph|me:42 ||:2 cherry|ch|cm:3 / tree - / boxes - / modified 1"},
        {"largest lesson", 1, 4, "65535",
         "apple|ph|me:65535 ||:2 cherry|ch|cm:3 / tree - / boxes - / modified 1"},
        {"lesson above 65535", 1, 4, "65537",
         "apple|ph|me:1 ||:2 cherry|ch|cm:3 / tree - / boxes 数据无效！ / modified 0"},
        {"lesson of 30 digits", 1, 4, "123456789012345678901234567890",
         "apple|ph|me:1 ||:2 cherry|ch|cm:3 / tree - / boxes 数据无效！ / modified 0"},
        {"lesson whose high byte the file takes for a field end", 1, 4, "9300",
         "apple|ph|me:1 ||:2 cherry|ch|cm:3 / tree - / boxes refused(课号) / modified 0"},
        {"lesson whose low byte the file takes for a field end", 1, 4, "22308",
         "apple|ph|me:1 ||:2 cherry|ch|cm:3 / tree - / boxes refused(课号) / modified 0"},
        {"dollar in a word", 1, 1, "a$b",
         "apple|ph|me:1 ||:2 cherry|ch|cm:3 / tree - / boxes refused(单词,$) / modified 0"},
        {"dollar in a transcription", 1, 2, "x$",
         "apple|ph|me:1 ||:2 cherry|ch|cm:3 / tree - / boxes refused(音标,$) / modified 0"},
        {"dollar in a meaning", 3, 3, "$",
         "apple|ph|me:1 ||:2 cherry|ch|cm:3 / tree - / boxes refused(词义,$) / modified 0"},
        {"emoji in a word", 1, 1, "input:😀",
         "apple|ph|me:1 ||:2 cherry|ch|cm:3 / tree - / boxes refused(单词) / modified 0"},
        {"Korean in a meaning", 1, 3, "input:한국어",
         "apple|ph|me:1 ||:2 cherry|ch|cm:3 / tree - / boxes refused(词义) / modified 0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        GridHarness h;
        h.open(library);
        // The next script step clears the whole cell first, so the typed text replaces it instead
        // of being appended; mark then keeps the clearing out of the record.
        h.clickCell(c.row, c.column);
        h.run("edit; key Home; key Shift+End; key Delete; mark");
        const std::string text = c.text;
        // rfind with position 0 can only match at the start, so this is a prefix test for
        // "input:".
        if (text.rfind("input:", 0) == 0)
            h.run("input " + text.substr(6));
        else if (!text.empty())
            h.run("type " + text);
        // Codes typed into a transcription show at once as their symbols.
        const std::string typed = text.rfind("input:", 0) == 0 ? text.substr(6) : text;
        // Typed keys in the transcription column appear as symbols at once, so the check converts
        // them; text given through "input" already is the shown form and is compared as is.
        ASSERT_EQ(h.editor()->text().toStdString(), c.column == 2 && typed == text ? PhoneticSymbols::toSymbols(typed) : typed);
        // Return stores the cell; for the lesson column it also moves on, which is checked below.
        h.run("key Return");
        std::string tree = h.messagesDump();
        // Only the first line of the message dump is the tree part compared here.
        tree = tree.substr(0, tree.find('\n'));
        const std::string got = h.entriesDump(true) + " / " + tree + " / boxes " + h.boxesDump()
            + " / modified " + h.modifiedDump();
        EXPECT_EQ(got, c.expected) << c.name;
        // Refused or not, a lesson is left for the next cell: the move still happens.
        if (c.column == 4) {
            // A refused lesson still leaves the cell: 1/4 moves to row 2, column 1.
            EXPECT_EQ(h.view->currentRow(), c.row + 1);
            EXPECT_EQ(h.view->currentColumn(), 1);
        }
    }
}

TEST(GridEditing, LessonParsingAcceptsOnlyDigitsUpTo65535)
{
    const struct { const char *text; bool ok; uint16_t value; } cases[] = {
        {"", true, 0}, {"0", true, 0}, {"7", true, 7}, {"0065535", true, 65535},
        {"65536", false, 0}, {"4294967297", false, 0}, {"99999999999999999999", false, 0},
        {"-1", false, 0}, {"+1", false, 0}, {" 1", false, 0}, {"1 ", false, 0}, {"1.0", false, 0},
        {"\xEF\xBC\x91", false, 0},   // a full-width digit one
    };
    for (const auto &c : cases) {
        // The preset lets a parse that reports success without writing be told apart: "" must
        // yield 0, not 12345.
        uint16_t value = 12345;
        EXPECT_EQ(EntryStream::parseLesson(c.text, &value), c.ok) << "'" << c.text << "'";
        // On failure the value is not checked, so nothing is assumed about what a refused parse
        // leaves in it.
        if (c.ok) {
            EXPECT_EQ(value, c.value) << "'" << c.text << "'";
        }
    }
}

// Selecting an entry scrolls just enough to show it: one below the window ends at the
// window's bottom edge, one above it starts at the top edge, one in sight stays put.
TEST(GridEditing, SelectingAnEntryScrollsItIntoSight)
{
    struct Step { int row; const char *where; };
    const struct { const char *name; std::vector<Step> steps; } cases[] = {
        {"far below", {{150, "bottom"}}},
        {"far below, then above the window", {{150, "bottom"}, {3, "top"}}},
        {"far below, then one in sight", {{150, "bottom"}, {146, "same"}}},
        {"far below, then the next one", {{150, "bottom"}, {151, "bottom"}}},
        {"the last entry", {{200, "bottom"}}},
        {"in sight from the start", {{5, "same"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        GridHarness h;
        // Two hundred identical entries, so the editor text is 'same' everywhere and only the
        // scroll position tells the steps apart.
        h.open(std::vector<Entry>(200, Entry{"same", "s", "m", 1}));
        const int height = h.viewport()->height();
        for (const Step &s : c.steps) {
            const int before = h.view->scrollPosition().y();
            // A local copy is handed to the message, as the tree's requests pass the row in a
            // variable.
            int row = s.row;
            SendMessage<WM_VIEW_SELECT_WORD>(h.view.get(), row);
            // The cell's rectangle moved into viewport coordinates, so top 0 means it starts at
            // the window's top edge.
            const QRect cell = h.grid().cellRect(row, 1).translated(-h.view->scrollPosition());
            // QRect::bottom is top plus height minus 1, hence the +1 when testing whether the cell
            // ends exactly at the viewport's bottom.
            const std::string where = h.view->scrollPosition().y() == before ? "same"
                : cell.top() == 0 ? "top" : cell.bottom() + 1 == height ? "bottom"
                : "at y " + std::to_string(cell.top());
            EXPECT_EQ(where, s.where) << "row " << row;
            // However it scrolled, the whole cell must be visible afterwards.
            EXPECT_TRUE(h.viewport()->rect().contains(cell)) << "row " << row;
            EXPECT_EQ(h.editorDump(), std::to_string(row) + "/1 'same'");
        }
        // Vertical moves in a grid narrower than the window never scroll sideways.
        EXPECT_EQ(h.view->scrollPosition().x(), 0);
    }
}

// Sideways the same: in a window narrower than the grid, a cell that sticks out on the
// right ends at the window's right edge, one that sticks out on the left starts at its
// left edge. Cells are reached by clicking their visible part or by Tab in the editor.
TEST(GridEditing, PlacingTheEditorScrollsItsCellIntoSightSideways)
{
    GridHarness h;
    // Narrower than the meaning column's right part and the word column together, so that
    // moving between them scrolls both ways.
    h.open(numbered(3), QSize(280, 200));
    const int width = h.viewport()->width();
    // Keeps the premise of the size comment true: if the grid layout grew narrower than this
    // viewport, the both-ways scrolling would no longer be tested.
    ASSERT_LT(width, h.grid().x4() - h.grid().x2());
    // Tab steps start from the cell of the step before: after clicking 2/2, Tab reaches 2/3, then
    // 2/4, then wraps to 3/1.
    const struct { int row, column; bool tab; const char *where; } steps[] = {
        {1, 2, false, "same"}, {1, 3, false, "right"}, {2, 3, false, "same"}, {2, 2, false, "left"},
        {2, 3, true, "right"}, {2, 4, true, "right"}, {3, 1, true, "left"}, {3, 3, false, "right"},
    };
    for (const auto &s : steps) {
        SCOPED_TRACE(testing::Message() << s.row << "/" << s.column);
        const int before = h.view->scrollPosition().x();
        const QRect cell = h.grid().cellRect(s.row, s.column);
        if (s.tab) {
            h.run("edit; key Tab");
        } else {
            // Only the visible part of the cell can be clicked, so the click point is taken from
            // the cell's intersection with the viewport in grid coordinates.
            const QRect shown = cell.intersected(QRect(h.view->scrollPosition(), h.viewport()->size()));
            // The click goes three pixels in from the visible left edge, so the visible part must
            // be wider than that to land inside the cell.
            ASSERT_GT(shown.width(), 4);
            h.clickLogical(QPoint(shown.left() + 3, shown.center().y()));
        }
        const QRect now = cell.translated(-h.view->scrollPosition());
        const std::string where = h.view->scrollPosition().x() == before ? "same"
            : now.left() == 0 ? "left" : now.right() + 1 == width ? "right" : "at x " + std::to_string(now.left());
        EXPECT_EQ(where, s.where);
        EXPECT_TRUE(h.viewport()->rect().contains(now));
        // The first three characters are "row/column", which works because every row and column
        // here has one digit.
        EXPECT_EQ(h.editorDump().substr(0, 3), std::to_string(s.row) + "/" + std::to_string(s.column));
    }
}

// Mouse positions count from the scrolled origin: after entry 150 was scrolled to the
// bottom of the window, clicks near the bottom hit it and the rows above it.
TEST(GridEditing, ClicksInAScrolledGridHitTheRowUnderTheMouse)
{
    GridHarness h;
    h.open(numbered(200));
    int row = 150;
    SendMessage<WM_VIEW_SELECT_WORD>(h.view.get(), row);
    // Entry 150 of 200 lies far down, so selecting it must have scrolled; otherwise the clicks
    // below would not test the offset.
    ASSERT_GT(h.view->scrollPosition().y(), 0);
    const int bottom = h.viewport()->height();
    // The offsets step up by 19 pixels per row, as the expected rows show: bottom-3 falls in 150,
    // bottom-22 in 149, and the pair bottom-38 and bottom-39 probes the edge between rows 149 and
    // 148; the x values pick columns 1, 3, 1 and 4.
    const struct { QPoint at; const char *editor; } cases[] = {
        {{100, bottom - 3}, "150/1 'w150'"},
        {{300, bottom - 19 - 3}, "149/3 'm149'"},
        {{10, bottom - 2 * 19 - 1}, "148/1 'w148'"},
        {{460, bottom - 2 * 19}, "149/4 '149'"},
    };
    for (const auto &c : cases) {
        QTest::mouseClick(h.viewport(), Qt::LeftButton, {}, c.at);
        EXPECT_EQ(h.editorDump(), c.editor) << "at " << c.at.x() << "," << c.at.y();
    }
}

// Texts whose bytes GBK does not decode cleanly (a transcription holds the phonetic font's
// codes) are shown as well as they can be; passing through their cells stores nothing.
TEST(GridEditing, PassingThroughCellsLeavesUndecodableBytesAlone)
{
    GridHarness h;
    h.open({{"ab\xFF", "k\xE6", "\x80\xFF", 7}, {"w2", "p2", "m2", 2}});
    // Walks through every cell of the first entry, into the second row and back to 1/1 without
    // typing, so every cell is left at least once.
    h.run("click 1 1; edit; key Tab; key Tab; key Right; key Tab; key Return; key Up; key Up; key Home; key Left");
    EXPECT_EQ(h.editorDump().substr(0, 4), "1/1 ");
    // Escaped dump: the bytes come back exactly as opened, no box was shown and the library stays
    // unmodified.
    EXPECT_EQ(h.entriesDump(true), "ab\\xFF|k\\xE6|\\x80\\xFF:7 w2|p2|m2:2");
    EXPECT_EQ(h.boxesDump(), "-");
    EXPECT_EQ(h.modifiedDump(), "0");
}

// A lead byte that ends a text has nothing to pair with: the editor shows it as U+FFFD,
// as it does any other byte GBK does not decode, and passing through keeps the bytes.
TEST(GridEditing, ALeadByteAtTheEndShowsAsTheReplacementCharacter)
{
    GridHarness h;
    h.open({{"x\x9B", "", "\x9B", 1}, {"w2", "p2", "m2", 2}});
    h.run("click 1 1");
    // The trailing byte alone becomes the replacement character after the readable 'x'.
    EXPECT_EQ(h.editor()->text(), QStringLiteral("x\uFFFD"));
    h.run("click 1 3");
    EXPECT_EQ(h.editor()->text(), QStringLiteral("\uFFFD"));
    // Clicking away leaves the cell; the bytes must not be replaced by the encoding of the
    // replacement character.
    h.run("click 2 1");
    EXPECT_EQ(h.entriesDump(true), "x\\x9B||\\x9B:1 w2|p2|m2:2");
    EXPECT_EQ(h.boxesDump(), "-");
    EXPECT_EQ(h.modifiedDump(), "0");
}

// The tree names entries by position. A position that no longer exists selects nothing,
// and a request to delete such an entry must delete nothing either, least of all the
// entries the user has selected.
TEST(GridEditing, TreeRequestForAMissingEntryChangesNothing)
{
    for (const int message : {WM_VIEW_SELECT_WORD, WM_VIEW_EDIT_WORD, WM_VIEW_DELETE_WORD}) {
        // Rows 0, 6 and -1 all lie outside the five entries 1 to 5.
        for (const int row : {0, 6, -1}) {
            SCOPED_TRACE(testing::Message() << std::hex << message << std::dec << " row " << row);
            GridHarness h;
            h.open(numbered(5));
            // A two-entry selection and an editor on 2/3, so a stray delete or select would change
            // the dump.
            h.run("click 2 3; ctrl 4 1; mark");
            const std::string before = h.dump();
            int r = row;
            messagetest::sendRow(h.view.get(), message, r);
            std::string after = h.dump();
            // Where the focus goes is not the point here.
            const auto focusAt = after.find(" focus ");
            // Copies the focus part of the before dump into the after dump, up to the first
            // newline, so focus changes alone do not fail the case.
            after.replace(focusAt, after.find('\n') - focusAt, before.substr(before.find(" focus "), before.find('\n') - before.find(" focus ")));
            EXPECT_EQ(after, before);
        }
    }
}

// A field longer than a line edit takes by default passes through the editor untouched.
TEST(GridEditing, ALongFieldSurvivesTheEditorByteForByte)
{
    GridHarness h;
    // Forty thousand characters, past QLineEdit's default maximum length, in two halves so that a
    // cut or shift would change the stored text.
    const std::string meaning = std::string(20000, 'a') + std::string(20000, 'b');
    h.open({{"long", "", meaning, 1}, {"next", "", "", 2}});
    h.run("click 1 3");
    // The editor shows the whole field, not a text cut to its default limit.
    EXPECT_EQ(h.editor()->text().size(), 40000);
    // Right at the end of the text moves on; the following clicks and Tab leave the cell unedited
    // several times.
    h.run("key Right; click 2 3; click 1 3; key Tab");
    // Passing through must not store anything, so the field is unchanged and the modified flag
    // stays 0.
    EXPECT_EQ(h.item(1)->GetMeaning(), meaning);
    EXPECT_EQ(h.modifiedDump(), "0");
    // An actual edit stores the full text plus the new character, so the long length is kept when
    // storing too.
    h.run("click 1 3; type c; key Tab");
    EXPECT_EQ(h.item(1)->GetMeaning(), meaning + "c");
}

// The file keeps the codes: what a transcription still shows as it did keeps its bytes,
// though 9 and 7, R and C, U and u show alike; only an edited middle takes new codes.
TEST(GridEditing, TranscriptionsShowAsSymbolsAndKeepTheirCodes)
{
    // In the first cases Right three times from Home lands after the third symbol, so deleting 'b'
    // and typing b again shows as before and keeps 9aRbU, while deleting the third symbol and
    // typing x stores 9axbU with the other codes untouched.
    const struct { const char *stored; const char *keys; const char *shown; const char *after; } cases[] = {
        {"9aRbU", "", "ˌaɔbu", "9aRbU"},
        {"9aRbU", "Home Right Right Right Delete b", "ˌaɔbu", "9aRbU"},
        {"9aRbU", "Home Right Right Delete x", "ˌaɔbu", "9axbU"},
        {"5welkEm", "End Backspace m", "ˈwelkəm", "5welkEm"},
        {"a\xE6" "b", "End x", "a⟨E6⟩b", "a\\xE6bx"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.keys);
        GridHarness h;
        h.open({{"w", c.stored, "", 1}, {"v", "", "", 2}});
        h.run("click 1 2");
        EXPECT_EQ(h.editor()->text().toStdString(), c.shown);
        // The key list is split on whitespace, one token per step.
        std::stringstream keys(c.keys);
        for (std::string one; keys >> one;)
            h.run((one.size() == 1 ? "type " : "key ") + one);
        // Leaving the cell is what stores the transcription, so the check below sees the stored
        // codes.
        h.run("click 2 1");
        // Compared in escaped form so bytes outside ASCII show as \xNN in the failure message.
        EXPECT_EQ(escaped(h.item(1)->phonetic()), c.after);
    }
}
