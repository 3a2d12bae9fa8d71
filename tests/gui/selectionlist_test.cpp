// The selection's order and membership through clicks, Select All's range and rows taken
// out and put back.
#include <gtest/gtest.h>

#include <sstream>

#include "grid/selectionlist.h"

namespace {

// Runs steps such as "all 1 6", "front 3", "back 9", "remove 4", "shift 5 2", "drop 2,7", "clear"
// and shows the
// rows in order with the count.
std::string run(const std::string &steps)
{
    SelectionList list;
    std::istringstream in(steps);
    std::string verb;
    while (in >> verb) {
        int a = 0, b = 0;
        if (verb == "all") {
            in >> a >> b;
            list.pushBackRange(a, b);
        } else if (verb == "front") {
            in >> a;
            list.pushFront(a);
        } else if (verb == "back") {
            in >> a;
            list.pushBack(a);
        } else if (verb == "remove") {
            in >> a;
            list.remove(a);
        } else if (verb == "clear") {
            list.clear();
        } else if (verb == "shift") {
            in >> a >> b;
            list.shiftRowsAfter(a, b);
        } else if (verb == "drop") {
            std::string rows;
            in >> rows;
            std::vector<int> dropped;
            std::istringstream split(rows);
            for (std::string row; std::getline(split, row, ',');)
                dropped.push_back(std::stoi(row));
            list.removeRows(dropped);
        }
    }
    std::string out;
    for (int row : list.ordered())
        out += std::to_string(row) + (list.contains(row) ? " " : "? ");
    return out + "#" + std::to_string(list.size());
}

TEST(SelectionList, KeepsOrderAndMembershipThroughRangesAndHoles)
{
    const struct { const char *steps; const char *expected; } cases[] = {
        {"front 5 front 2", "2 5 #2"},                          // the latest click first
        {"front 5 front 5", "5 #1"},                            // never twice
        {"all 1 4", "1 2 3 4 #4"},
        {"all 1 4 remove 2", "1 3 4 #3"},                       // a hole in the range
        {"all 1 4 remove 2 front 2", "2 1 3 4 #4"},             // clicked again: to the head
        {"all 1 4 remove 2 front 2 remove 2", "1 3 4 #3"},
        {"all 1 4 remove 3 back 3", "1 2 3 4 #4"},              // back into its place
        {"front 3 all 1 5", "3 1 2 4 5 #5"},                    // the range skips what is there
        {"all 1 3 remove 1 remove 2 remove 3", "#0"},
        {"all 1 3 remove 1 remove 2 remove 3 back 7", "7 #1"},
        {"all 1 1000000 clear front 9", "9 #1"},
        {"back 4 back 2 remove 4 front 6", "6 2 #2"},
        // Entries put in after a row move the rows below it, splitting a range.
        {"front 9 front 2 shift 5 3", "2 12 #2"},
        {"all 1 6 remove 5 front 8 shift 3 2", "10 1 2 3 6 8 #6"},
        {"all 1 6 shift 6 2 front 7", "7 1 2 3 4 5 6 #7"},
        // Entries taken out: their rows leave, the rows below move up, the order stays.
        {"front 9 front 2 front 5 drop 3,5", "2 7 #2"},
        {"all 1 8 remove 6 front 10 drop 1,4,9", "7 1 2 3 5 6 #6"},
        {"all 2 3 drop 2,3", "#0"},
        {"all 4 6 drop 1,2", "2 3 4 #3"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(run(c.steps), c.expected) << c.steps;

    SelectionList million;
    million.pushBackRange(1, 1000000);
    million.remove(500000);
    EXPECT_EQ(million.size(), 999999);
    EXPECT_TRUE(million.contains(1000000));
    EXPECT_FALSE(million.contains(500000));
    EXPECT_FALSE(million.contains(1000001));
    const std::vector<int> sorted = million.ascending();
    EXPECT_EQ(sorted.size(), 999999u);
    EXPECT_EQ(sorted[499999], 500001);
}

} // namespace
