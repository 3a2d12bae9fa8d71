// Text pasted into one field: the rows a spreadsheet copies, and text made one line.
#include <gtest/gtest.h>

#include "platform/pastedtext.h"
#include "support/shownchars.h"

// Text counts as rows when it holds a tab or more than one non-empty line. For one line, each run
// of tabs or line breaks becomes a single space, while trailing breaks are dropped and a trailing
// tab stays as a space.
TEST(PastedText, RowsAndOneLine)
{
    const struct { const char *text; bool rows; const char *line; } cases[] = {
        {"zebra", false, "zebra"},
        {"zebra\n", false, "zebra"},
        {"zebra\r\n\r\n", false, "zebra"},
        {"zebra\t\t斑马\t7\nyak\t\t牦牛\t", true, "zebra 斑马 7 yak 牦牛 "},
        {"zebra\t斑马\r\n", true, "zebra 斑马"},
        {"a\r\nb", true, "a b"},
        {"\n", false, ""},
        {"", false, ""},
    };
    for (const auto &c : cases) {
        // The cases are UTF-8 byte strings, so they are decoded with fromUtf8 before the Chinese
        // text is compared.
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(PastedText::isRows(text), c.rows) << shown(text);
        EXPECT_EQ(PastedText::asOneLine(text).toStdString(), c.line) << shown(text);
    }
}
