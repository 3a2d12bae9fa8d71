// The program's help text keeps up with the symbols typing accepts and the ways to select
// and paste.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "model/phoneticsymbols.h"

namespace {

std::string helpText()
{
    std::ifstream file(HELP_TEXT_FILE, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(HelpText, ListsEveryAcceptedSymbolWithItsCode)
{
    const std::string text = helpText();
    ASSERT_FALSE(text.empty()) << HELP_TEXT_FILE;
    for (const char *const *entry = PhoneticSymbols::acceptedSymbols(); *entry; ++entry)
        EXPECT_NE(text.find(*entry), std::string::npos) << *entry;
}

// Each way to select a range of entries, and rows pasted from a spreadsheet.
TEST(HelpText, DescribesRangeSelectionAndPastingRows)
{
    const std::string text = helpText();
    const char *const described[] = {
        "Shift+点击", "Ctrl+Shift+点击", "Shift+↑、Shift+↓", "Shift+PgUp、Shift+PgDn",
        "Ctrl+Shift+Home、Ctrl+Shift+End", "在“序号”列上拖动", "起点是", "电子表格", "每一行成为一个新单词",
    };
    for (const char *phrase : described)
        EXPECT_NE(text.find(phrase), std::string::npos) << phrase;
}

} // namespace
