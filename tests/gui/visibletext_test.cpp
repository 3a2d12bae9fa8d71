/*
 * Tests converting only the start of long text for display. GBK decoding and phonetic-code
 * conversion stop at a character limit and report in cut whether anything was left out, and elided
 * adds an ellipsis to cut text while keeping it within a width.
 */
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>

#include "platform/visibletext.h"

namespace {

struct StartCase
{
    const char *name;
    std::string gbk;
    qsizetype most;
    const char *utf8;   // the characters converted
    bool cut;
};

// Only the characters asked for are converted, never half a double-byte character.
TEST(VisibleText, ConvertsOnlyTheStart)
{
    // 10 << 20 is 10485760 bytes, far past the limit, so only the limited start may come back.
    const std::string huge(10 << 20, 'x');
    const StartCase cases[] = {
        {"short", "go", 5, "go", false},
        {"exact", "abc", 3, "abc", false},
        {"cut", "abcdef", 3, "abc", true},
        {"chinese", "\xB4\xCA\xD2\xE5", 1, "词", true},   // 词义
        {"mixed", "a\xB4\xCAz", 2, "a词", true},
        {"lead byte at the end", "a\xB4", 5, "a\xEF\xBF\xBD", false},
        {"ten megabytes", huge, VisibleText::charactersFor(200), nullptr, true},
    };
    for (const StartCase &c : cases) {
        SCOPED_TRACE(c.name);
        const VisibleText::Start start = VisibleText::fromGbk(c.gbk, c.most);
        if (c.utf8)
            EXPECT_EQ(start.text, QString::fromUtf8(c.utf8));
        else
            EXPECT_EQ(start.text.size(), 201);
        EXPECT_EQ(start.cut, c.cut);
    }
}

TEST(VisibleText, PhoneticCodesBecomeSymbolsOnlyAtTheStart)
{
    const VisibleText::Start start = VisibleText::phoneticSymbols(std::string(1 << 20, 'A'), 4);
    EXPECT_EQ(start.text, QStringLiteral("ææææ"));
    EXPECT_TRUE(start.cut);
}

// What is cut off always shows as "…", even when the characters kept would fit.
TEST(VisibleText, ElidesWhatIsCutOff)
{
    const QFontMetrics metrics{QFont()};
    EXPECT_EQ(VisibleText::elided({QStringLiteral("ab"), true}, metrics, 1000), QStringLiteral("ab…"));
    EXPECT_EQ(VisibleText::elided({QStringLiteral("ab"), false}, metrics, 1000), QStringLiteral("ab"));
    // 300 w characters cannot fit in 100, so the result must both end in the ellipsis and measure
    // at most 100.
    const QString narrow = VisibleText::elided({QString(300, QLatin1Char('w')), true}, metrics, 100);
    EXPECT_TRUE(narrow.endsWith(QChar(0x2026)));
    EXPECT_LE(metrics.horizontalAdvance(narrow), 100);
}

} // namespace
