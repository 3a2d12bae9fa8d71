// The word grid as a screen reader reads it: through QAccessible alone, never through the
// grid's own functions. The events the grid sends are taken from the seam of
// GridAccessibleEvents, since Qt hands events on only while a real tool listens.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>
#include <QTest>

#include "grid/gridaccessibleevents.h"
#include "grid/gridcelltext.h"
#include "platform/commandids.h"
#include "support/gridharness.h"

using namespace gridtest;

namespace {

// Row 3 has a transcription in phonetic codes; the grid shows it as symbols.
std::vector<Entry> sample()
{
    // The cases below expect the numbered entries to read as word "w3", transcription "p4",
    // meaning "m4" and lesson "5" for their row number, with the number column counting from 1.
    std::vector<Entry> entries = numbered(5);
    // The codes 5 and E are shown as ˈ and ə, so the grid shows this row's transcription as
    // ˈwelkəm, which the expectations below use.
    entries[2].phonetic = "5welkEm";
    return entries;
}

QAccessibleInterface *gridOf(const GridHarness &h)
{
    // Qt keeps one accessible interface per object, so tests may compare the pointers this returns
    // across calls.
    return QAccessible::queryAccessibleInterface(h.view.get());
}

QAccessibleTableInterface *tableOf(const GridHarness &h)
{
    // A null grid yields a null table, which the callers' ASSERT_NE reports instead of crashing.
    QAccessibleInterface *grid = gridOf(h);
    return grid ? grid->tableInterface() : nullptr;
}

// "R/C caption 'text'" of a cell, R counted from 1 as the grid shows it.
std::string describeCell(QAccessibleInterface *cell)
{
    // Returning "none" lets EXPECT_EQ show a missing cell in its message before any ASSERT stops
    // the test.
    if (!cell)
        return "none";
    QAccessibleTableCellInterface *place = cell->tableCellInterface();
    // A header cell has no table-cell interface, so it is described by its name alone.
    if (!place)
        return "not a cell: " + str(cell->text(QAccessible::Name));
    const QList<QAccessibleInterface *> headers = place->columnHeaderCells();
    // A cell with no header or with several headers reads as "?", so a wrong header count fails
    // the comparison.
    const std::string caption = headers.size() == 1 ? str(headers.front()->text(QAccessible::Name)) : "?";
    // Only the row is shifted to count from 1; the column stays 0-based, so "3/2" is table row 2,
    // column 2.
    return std::to_string(place->rowIndex() + 1) + "/" + std::to_string(place->columnIndex()) + " " + caption + " '"
        + str(cell->text(QAccessible::Name)) + "'";
}

std::string describeEvent(QAccessibleEvent *event)
{
    switch (event->type()) {
    case QAccessible::Focus:
        return "focus " + describeCell(event->accessibleInterface());
    case QAccessible::ValueChanged:
        // The ValueChanged case guarantees the event is the value-change subclass before the cast.
        return "value " + describeCell(event->accessibleInterface()) + " = '"
            + str(static_cast<QAccessibleValueChangeEvent *>(event)->value().toString()) + "'";
    case QAccessible::TableModelChanged: {
        const auto *change = static_cast<QAccessibleTableModelChangeEvent *>(event);
        // Indexed by modelChangeType, so the names follow the order of Qt's ModelChangeType enum.
        const char *kinds[] = {"reset", "data", "rows inserted", "columns inserted", "rows removed", "columns removed"};
        std::string out = std::string("table ") + kinds[change->modelChangeType()];
        // A reset carries no rows (firstRow is negative), so only the other kinds get a range such
        // as "1-1".
        if (change->firstRow() >= 0)
            out += " " + std::to_string(change->firstRow()) + "-" + std::to_string(change->lastRow());
        return out;
    }
    default:
        return "event " + std::to_string(int(event->type()));
    }
}

// What the grid told assistive technology while it lives.
struct EventLog
{
    std::vector<std::string> lines;
    // The receiver is installed on the seam for the life of this object, so a log declared after a
    // setup step records only what follows it.
    GridAccessibleEvents::ReceiverSeam::Scope scope{GridAccessibleEvents::seam(),
                                                    [this](QAccessibleEvent *event) { lines.push_back(describeEvent(event)); }};

    // Picks the lines that start with the prefix (rfind at 0), joined by "; ", or "-" when none
    // match.
    std::string of(const char *prefix) const
    {
        std::vector<std::string> picked;
        for (const std::string &line : lines)
            if (line.rfind(prefix, 0) == 0)
                picked.push_back(line);
        return picked.empty() ? "-" : join(picked, "; ");
    }
};

std::vector<int> selectedRows(QAccessibleTableInterface *table)
{
    const QList<int> rows = table->selectedRows();
    // A std::vector lets EXPECT_EQ compare against a literal and print both sides.
    return std::vector<int>(rows.begin(), rows.end());
}

} // namespace

TEST(GridAccessible, IsATableOfTheEntriesUnderTheGridsCaptions)
{
    GridHarness h;
    h.open(sample());
    QAccessibleInterface *grid = gridOf(h);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->role(), QAccessible::Table);
    EXPECT_FALSE(grid->text(QAccessible::Name).isEmpty());
    QAccessibleTableInterface *table = grid->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 5);
    EXPECT_EQ(table->columnCount(), 5);

    std::vector<std::string> captions;
    for (int column = 0; column < table->columnCount(); ++column)
        captions.push_back(str(table->columnDescription(column)));
    EXPECT_EQ(join(captions, " "), "序号 单词 音标 词义 课号");
    // The header row comes first among the children, then the entries' cells row by row.
    EXPECT_EQ(grid->childCount(), 6 * 5);
    EXPECT_EQ(grid->child(2)->role(), QAccessible::ColumnHeader);
    EXPECT_EQ(str(grid->child(2)->text(QAccessible::Name)), "音标");
}

TEST(GridAccessible, EveryCellGivesTheTextTheGridShows)
{
    GridHarness h;
    h.open(sample());
    QAccessibleTableInterface *table = tableOf(h);
    ASSERT_NE(table, nullptr);
    // The phonetic column is found by its caption, not assumed to sit at a fixed index.
    int phoneticColumn = -1;
    for (int column = 0; column < table->columnCount(); ++column)
        if (table->columnDescription(column) == QStringLiteral("音标"))
            phoneticColumn = column;
    ASSERT_NE(phoneticColumn, -1);

    struct CellCase
    {
        int row, column;   // 0-based table row
        const char *expected;
    } cases[] = {
        {2, phoneticColumn, "3/2 音标 'ˈwelkəm'"},
        {0, 1, "1/1 单词 'w1'"},
        {1, 0, "2/0 序号 '2'"},
        {4, 3, "5/3 词义 'm5'"},
        {4, 4, "5/4 课号 '5'"},
    };
    for (const CellCase &c : cases) {
        QAccessibleInterface *cell = table->cellAt(c.row, c.column);
        // The description is compared before the null check, so a missing cell reports "none"
        // rather than only failing the assert.
        EXPECT_EQ(describeCell(cell), c.expected);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        EXPECT_EQ(cell->parent(), gridOf(h));
        // The parent and the child index must agree both ways, or a tool walking the tree would
        // lose the cell.
        EXPECT_EQ(gridOf(h)->child(gridOf(h)->indexOfChild(cell)), cell);
    }
    // The number cell heads the row.
    const QList<QAccessibleInterface *> rowHeaders = table->cellAt(2, phoneticColumn)->tableCellInterface()->rowHeaderCells();
    ASSERT_EQ(rowHeaders.size(), 1);
    EXPECT_EQ(str(rowHeaders.front()->text(QAccessible::Name)), "3");
    // Row 5 and column 5 are each one past the last of five, so there is no cell.
    EXPECT_EQ(table->cellAt(5, 1), nullptr);
    EXPECT_EQ(table->cellAt(0, 5), nullptr);
}

TEST(GridAccessible, APointOnTheScreenNamesTheCellUnderIt)
{
    GridHarness h;
    h.open(sample());
    QAccessibleTableInterface *table = tableOf(h);
    for (const auto &[row, column] : {std::pair{2, 2}, {0, 0}, {4, 4}}) {
        QAccessibleInterface *cell = table->cellAt(row, column);
        const QPoint middle = cell->rect().center();
        EXPECT_EQ(gridOf(h)->childAt(middle.x(), middle.y()), cell) << row << "/" << column;
        // The centre must lie inside the viewport, so each hit is on a visible cell; childAt takes
        // screen coordinates.
        EXPECT_TRUE(h.viewport()->rect().contains(h.viewport()->mapFromGlobal(middle)));
    }
    // Ten pixels past the grid's width, two rows down, is outside every column.
    const QPoint rightOfGrid = h.viewport()->mapToGlobal(QPoint(h.grid().width() + 10, h.grid().m_nRowHeight * 2));
    EXPECT_EQ(gridOf(h)->childAt(rightOfGrid.x(), rightOfGrid.y()), nullptr);
}

TEST(GridAccessible, TheCurrentCellIsTheFocusedChild)
{
    GridHarness h;
    h.open(sample());
    // Before any click there is no current cell to report.
    EXPECT_EQ(gridOf(h)->focusChild(), nullptr);

    // The expected cell 3/2 shows that the script's rows count from 1, as describeCell does.
    h.run("click 3 2; edit");
    QAccessibleInterface *current = gridOf(h)->focusChild();
    EXPECT_EQ(describeCell(current), "3/2 音标 'ˈwelkəm'");
    ASSERT_NE(current, nullptr);
    EXPECT_TRUE(current->state().focused);
    EXPECT_TRUE(current->state().selected);
    EXPECT_FALSE(tableOf(h)->cellAt(2, 1)->state().focused);
    // The editor over the cell is named by its column.
    EXPECT_EQ(str(QAccessible::queryAccessibleInterface(h.editor())->text(QAccessible::Name)), "音标");

    h.run("click 4 3");
    EXPECT_EQ(describeCell(gridOf(h)->focusChild()), "4/3 词义 'm4'");
    EXPECT_EQ(str(QAccessible::queryAccessibleInterface(h.editor())->text(QAccessible::Name)), "词义");

    // Moving to the header leaves no cell focused.
    h.run("header");
    EXPECT_EQ(gridOf(h)->focusChild(), nullptr);
}

TEST(GridAccessible, MovingTheEditorSendsAFocusEventNamingTheNewCell)
{
    struct MoveCase
    {
        const char *name;
        const char *setup;
        const char *act;
        const char *expected;
    } cases[] = {
        {"enter goes to the next column", "click 3 1; edit", "key Return", "focus 3/2 音标 'ˈwelkəm'"},
        {"down goes to the row below", "click 2 2; edit", "key Down", "focus 3/2 音标 'ˈwelkəm'"},
        {"a click on another cell", "click 1 1; edit", "click 5 4", "focus 5/4 课号 '5'"},
        {"tab in the grid itself", "click 2 4; focus view", "key Tab", "focus 3/1 单词 'w3'"},
        {"a move that goes nowhere says nothing", "click 1 1; edit", "key Up", "-"},
    };
    // Each case gets a fresh grid, and the log starts after setup, so only the act's focus events
    // count.
    for (const MoveCase &c : cases) {
        SCOPED_TRACE(c.name);
        GridHarness h;
        h.open(sample());
        h.run(c.setup);
        EventLog log;
        h.run(c.act);
        EXPECT_EQ(log.of("focus"), c.expected);
    }
}

TEST(GridAccessible, ACellMovedWhileTheFocusIsElsewhereSendsNoFocusEvent)
{
    GridHarness h;
    h.open(sample());
    QLineEdit elsewhere;
    elsewhere.show();
    // The line edit takes the active window and the focus, so the grid is not focused when its
    // cell moves.
    QApplication::setActiveWindow(&elsewhere);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    elsewhere.setFocus();
    EventLog log;
    // selectCell counts rows as the grid shows them: row 4 is table row 3, hence "4/2".
    h.view->selectCell(4, 2);   // as the find dialogs do
    EXPECT_EQ(log.of("focus"), "-");
    EXPECT_EQ(describeCell(gridOf(h)->focusChild()), "4/2 音标 'p4'");
    // The moved cell becomes the focus child but is not reported as focused.
    EXPECT_FALSE(gridOf(h)->focusChild()->state().focused);
}

TEST(GridAccessible, AStoredCellTellsItsNewValue)
{
    GridHarness h;
    h.open(sample());
    h.run("click 3 3; edit; type x");
    EventLog log;
    h.run("key Return");
    // Other value events may be logged too, so the test only looks for this one and prints them
    // all on failure.
    EXPECT_NE(log.of("value 3/3").find("value 3/3 词义 'm3x' = 'm3x'"), std::string::npos) << log.of("value");
    // Storing row 3 must not report a value for row 4.
    EXPECT_EQ(log.of("value 4/"), "-");
    EXPECT_EQ(describeCell(tableOf(h)->cellAt(2, 3)), "3/3 词义 'm3x'");

    // A transcription typed as symbols is told as symbols.
    h.run("click 2 2; edit; key Backspace; key Backspace; type 5welkEm");
    EventLog typed;
    h.run("key Return");
    // The codes typed are reported as the symbols the grid shows, not as the codes.
    EXPECT_NE(typed.of("value 2/2").find("= 'ˈwelkəm'"), std::string::npos) << typed.of("value");
}

TEST(GridAccessible, TheRowCountFollowsDeletionsAndInsertions)
{
    GridHarness h;
    h.open(sample());
    QAccessibleTableInterface *table = tableOf(h);
    // Held across the deletion: row 4 no longer exists once a row is gone.
    QAccessibleInterface *lastCell = table->cellAt(4, 1);
    h.run("click 2 1");
    {
        EventLog log;
        h.view->onCommand(ID_WORD_DELETE);
        EXPECT_EQ(table->rowCount(), 4);
        // Entry 2 is table row 1, so the removed range is 1-1 in 0-based rows.
        EXPECT_EQ(log.of("table"), "table rows removed 1-1");
        // The entry that was third now sits in row 1, and its number cell reads 2.
        EXPECT_EQ(describeCell(table->cellAt(1, 1)), "2/1 单词 'w3'");
        EXPECT_EQ(describeCell(table->cellAt(1, 2)), "2/2 音标 'ˈwelkəm'");
        EXPECT_EQ(gridOf(h)->childCount(), 5 * 5);
        // The editor went on to the entry before the deleted one.
        EXPECT_EQ(log.of("focus"), "focus 1/1 单词 'w1'");
    }
    // A cell past the end that a tool still holds reads as gone.
    EXPECT_FALSE(lastCell->isValid());
    EXPECT_TRUE(lastCell->state().invalid);
    EXPECT_TRUE(lastCell->text(QAccessible::Name).isEmpty());
    // Selecting entries 1 and 3, which are not adjacent, makes the deletion report a reset instead
    // of a row range.
    h.run("click 1 0; ctrl 3 0");
    {
        EventLog log;
        h.view->onCommand(ID_WORD_DELETE);
        EXPECT_EQ(table->rowCount(), 2);
        EXPECT_EQ(log.of("table"), "table reset");
    }
    {
        EventLog log;
        h.view->onCommand(ID_WORD_ADD);
        EXPECT_EQ(table->rowCount(), 3);
        // The new entry is added after the last row, at index 2, and its empty word cell takes the
        // focus.
        EXPECT_EQ(log.of("table"), "table rows inserted 2-2");
        EXPECT_EQ(log.of("focus"), "focus 3/1 单词 ''");
    }
}

TEST(GridAccessible, SelectedEntriesAreTheSelectedRows)
{
    GridHarness h;
    h.open(sample());
    QAccessibleTableInterface *table = tableOf(h);
    EXPECT_EQ(table->selectedRowCount(), 0);

    h.run("click 2 1; ctrl 4 3");
    EXPECT_EQ(selectedRows(table), (std::vector<int>{1, 3}));
    EXPECT_EQ(table->selectedRowCount(), 2);
    // Whole rows are selected, so two rows of five cells give 10, and no column counts as
    // selected.
    EXPECT_EQ(table->selectedCellCount(), 10);
    EXPECT_EQ(table->selectedCells().size(), 10);
    EXPECT_TRUE(table->isRowSelected(3));
    EXPECT_FALSE(table->isRowSelected(2));
    EXPECT_TRUE(table->cellAt(3, 0)->tableCellInterface()->isSelected());
    EXPECT_FALSE(table->cellAt(2, 0)->state().selected);
    EXPECT_EQ(table->selectedColumnCount(), 0);

    // A tool may change the selection; the grid shows it.
    EXPECT_TRUE(table->selectRow(4));
    EXPECT_TRUE(table->unselectRow(1));
    // The dump counts from 1, so table rows 3 and 4 show as [4 5].
    EXPECT_EQ(h.selectionDump(), "[4 5]");
    EXPECT_EQ(selectedRows(table), (std::vector<int>{3, 4}));
    // Row 5 does not exist among five rows, so the request fails.
    EXPECT_FALSE(table->selectRow(5));

    h.view->onCommand(ID_EDIT_SELECT_ALL);
    EXPECT_EQ(selectedRows(table), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(GridAccessible, AHugeFieldIsReadByItsStart)
{
    std::vector<Entry> entries = sample();
    entries[0].meaning.assign(1000000, 'a');
    entries[1].word.assign(size_t(GridCellText::kMostCharacters), 'b');
    entries[2].phonetic = std::string(size_t(GridCellText::kMostCharacters) + 1, 'E');
    GridHarness h;
    h.open(entries);
    QAccessibleTableInterface *table = tableOf(h);

    const QString meaning = table->cellAt(0, 3)->text(QAccessible::Name);
    // Text longer than kMostCharacters is cut to that many characters and followed by an ellipsis,
    // U+2026.
    EXPECT_EQ(meaning, QString(GridCellText::kMostCharacters, QLatin1Char('a')) + QChar(0x2026));
    // A field of exactly the most characters is whole.
    EXPECT_EQ(table->cellAt(1, 1)->text(QAccessible::Name), QString(GridCellText::kMostCharacters, QLatin1Char('b')));
    const QString phonetic = table->cellAt(2, 2)->text(QAccessible::Name);
    // Each code E shows as the single symbol ə, so the limit counts symbols shown, not codes
    // stored.
    EXPECT_EQ(phonetic, QString(GridCellText::kMostCharacters, QChar(0x0259)) + QChar(0x2026));
}
