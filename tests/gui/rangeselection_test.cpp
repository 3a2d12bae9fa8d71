// The anchor rules of the grid's selection, without a window: clicks, Shift-clicks and
// Ctrl+Shift-clicks, an anchor that no longer names an entry, undo's steps, and the row each
// Shift key leads to.
#include <gtest/gtest.h>

#include <sstream>

#include "grid/rangeselection.h"

namespace {

std::vector<int> numbers(const std::string &list)
{
    std::vector<int> out;
    std::istringstream split(list);
    for (std::string n; std::getline(split, n, ',');)
        out.push_back(std::stoi(n));
    return out;
}

// Runs steps among 10 entries, as the grid does them: "click 3", "ctrl 3" (Ctrl-click),
// "shift 7", "ctrlshift 7", "count 5" (entries taken out elsewhere), "cur 4" (the current
// row moved without a click), "step 1,2,6" (undo shows these positions). A click makes its
// row current. Shows the rows in order and the anchor.
std::string run(const std::string &steps)
{
    RangeSelection selection;
    int count = 10, current = 0;
    std::istringstream in(steps);
    std::string verb, arg;
    while (in >> verb >> arg) {
        const int n = std::isdigit(arg[0]) && arg.find(',') == std::string::npos ? std::stoi(arg) : 0;
        if (verb == "click" || verb == "ctrl")
            selection.click(n, verb == "ctrl");
        else if (verb == "shift" || verb == "ctrlshift")
            selection.extendTo(n, current, count, verb == "ctrlshift");
        else if (verb == "count")
            count = n;
        else if (verb == "step")
            selection.selectPositions(arg == "-" ? std::vector<int>() : numbers(arg));
        if (verb != "count" && verb != "step")
            current = n;
    }
    std::string out;
    for (int row : selection.rows().ordered())
        out += std::to_string(row) + " ";
    return out + "@" + std::to_string(selection.anchor());
}

TEST(RangeSelection, ClicksAndShiftClicksFollowTheAnchor)
{
    const struct { const char *steps; const char *expected; } cases[] = {
        {"click 3 shift 6", "3 4 5 6 @3"},
        {"click 5 shift 2", "2 3 4 5 @5"},                  // upwards from the anchor
        {"click 5 shift 8 shift 3", "3 4 5 @5"},            // the range is replaced, the anchor stays
        {"click 2 ctrl 4 ctrl 2", "4 @2"},                  // Ctrl-click takes a row out again
        {"click 2 ctrl 7", "7 2 @7"},                       // and puts one at the head
        // Ctrl+Shift adds the range to what is there; the clipboard keeps this order.
        {"click 2 shift 3 ctrl 7 ctrlshift 9", "7 2 3 8 9 @7"},
        {"shift 6", "6 @6"},                                // no anchor, no current row
        {"cur 3 shift 6", "3 4 5 6 @3"},                    // no anchor: the current row
        {"click 9 count 5 cur 4 shift 2", "2 3 4 @4"},      // the anchor's entry is gone
        {"click 9 count 5 cur 0 shift 2", "2 @2"},
        {"click 4 step 1,2,3,7", "2 3 4 8 @2"},             // undo: runs of positions
        {"click 4 step -", "@4"},                           // a step without entries
        {"click 2 shift 4 step 5 shift 3", "3 4 5 6 @6"},  // undo's first entry anchors
    };
    for (const auto &c : cases)
        EXPECT_EQ(run(c.steps), c.expected) << c.steps;
}

TEST(RangeSelection, EntriesTakenOutLeaveTheSelection)
{
    RangeSelection selection;
    selection.selectAll(6);
    selection.click(9, true);
    EXPECT_EQ(selection.removeEntries({0, 3}), (std::vector<int>{1, 4}));
    EXPECT_EQ(selection.rows().ordered(), (std::vector<int>{7, 1, 2, 3, 4}));
    EXPECT_EQ(selection.positions(), (std::vector<size_t>{6, 0, 1, 2, 3}));
    // Deleting takes the selected entries in library order, and none that is gone.
    EXPECT_EQ(selection.ascendingPositions(5), (std::vector<int>{0, 1, 2, 3}));
}

TEST(RangeSelection, ShiftKeysLeadToRowsWithinTheList)
{
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier, ctrlShift = Qt::ShiftModifier | Qt::ControlModifier;
    const struct { int key; Qt::KeyboardModifiers mods; int from; int expected; } cases[] = {
        {Qt::Key_Up, shift, 5, 4},
        {Qt::Key_Up, shift, 1, 1},                          // not above the first entry
        {Qt::Key_Down, shift, 5, 6},
        {Qt::Key_Down, shift | Qt::KeypadModifier, 5, 6},   // the keypad's arrows too
        {Qt::Key_Down, shift, 50, 50},
        {Qt::Key_PageUp, shift, 20, 3},
        {Qt::Key_PageUp, shift, 10, 1},
        {Qt::Key_PageDown, shift, 40, 50},
        {Qt::Key_Home, ctrlShift, 30, 1},
        {Qt::Key_End, ctrlShift, 3, 50},
        {Qt::Key_Home, shift, 30, 0},                       // Shift+Home is not one of them
        {Qt::Key_Down, Qt::NoModifier, 5, 0},
        {Qt::Key_Down, ctrlShift, 5, 0},
        {Qt::Key_Up, shift | Qt::AltModifier, 5, 0},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(RangeSelection::keyTarget(c.key, c.mods, c.from, 17, 50), c.expected)
            << c.key << " " << int(c.mods) << " from " << c.from;
    }
    EXPECT_EQ(RangeSelection::keyTarget(Qt::Key_Down, shift, 1, 17, 0), 0);   // no entries
}

} // namespace
