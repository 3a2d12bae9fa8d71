// Reaching either end of a long list: Ctrl+Home and Ctrl+End make the first or last entry
// current, from the grid and from the editor (after storing its text); Home and End scroll
// the grid itself, and stay with the editor's text.
#include <gtest/gtest.h>

#include <QScrollBar>

#include "support/gridharness.h"

namespace {

using namespace gridtest;

TEST(JumpKeys, ReachTheEndsOfTheList)
{
    const struct { const char *script; const char *expected; } cases[] = {
        // current row.column, where the grid is scrolled, and the editor's caret
        {"click 2 3; key Ctrl+End", "200.3 bottom"},
        {"click 2 3; edit; type x; key Ctrl+End", "200.3 bottom stored"},
        {"click 2 1; key Ctrl+End; key Ctrl+Home", "1.1 top"},
        {"focus view; key End", "0.0 bottom"},
        {"click 2 1; focus view; key End; key Home", "2.1 top"},
        {"click 2 1; edit; key Home", "2.1 top caret 0"},   // Home stays in the text
    };
    for (const auto &c : cases) {
        GridHarness h;
        h.open(numbered(200));
        h.run(c.script);
        const QScrollBar *bar = h.view->verticalScrollBar();
        std::string got = std::to_string(h.view->currentRow()) + "." + std::to_string(h.view->currentColumn()) +
                          (bar->value() == bar->maximum() ? " bottom" : bar->value() == 0 ? " top" : " middle");
        if (h.item(2)->meaning() == "m2x")
            got += " stored";
        if (std::string(c.script).find("key Home") != std::string::npos && !h.editor()->isHidden() &&
            h.editor()->hasFocus())
            got += " caret " + std::to_string(h.editor()->cursorPosition());
        EXPECT_EQ(got, c.expected) << c.script;
    }
}

} // namespace
