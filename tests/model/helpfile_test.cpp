// The program's help text keeps up with the symbols typing accepts.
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

} // namespace
