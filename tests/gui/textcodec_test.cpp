/*
 * Checks conversion between GBK bytes and QString. Each parameter case runs through both decoding
 * overloads, the std::string one and the pointer-plus-length one, which must give the same text. A
 * separate test expects encoding to fail on characters outside GBK while leaving its output string
 * untouched.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/textcodec.h"

namespace {

struct DecodeCase
{
    const char *name;
    std::string gbk;
    QString shown;
};

// Lets a failing case print as its name rather than as its raw bytes.
void PrintTo(const DecodeCase &c, std::ostream *os)
{
    *os << c.name;
}

class TextCodecDecode : public testing::TestWithParam<DecodeCase>
{
};

// Whatever the bytes, each one that is not part of a GBK character shows as U+FFFD, and
// nothing is dropped: a lead byte with no trail byte after it is no exception at the end.
TEST_P(TextCodecDecode, ShowsEveryUndecodableByteAsTheReplacementCharacter)
{
    const DecodeCase &c = GetParam();
    EXPECT_EQ(TextCodec::fromGbk(c.gbk), c.shown);
    EXPECT_EQ(TextCodec::fromGbk(c.gbk.data(), qsizetype(c.gbk.size())), c.shown);
}

// U+FFFD, expected once for each byte that does not complete a character.
const QChar kReplacement(0xFFFD);

// The name generator turns each case's name into its test name, so names must stay unique and made
// only of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextCodecDecode,
    testing::Values(
        DecodeCase{"Empty", "", QString()},
        DecodeCase{"Ascii", "apple", QStringLiteral("apple")},
        DecodeCase{"TrailingLineFeedIsKept", "a\n", QStringLiteral("a\n")},
        DecodeCase{"Chinese", "\xC6\xBB\xB9\xFB", QStringLiteral("苹果")},
        DecodeCase{"LeadByteAtTheEnd", "x\x9B", QStringLiteral("x") + kReplacement},
        DecodeCase{"OnlyALeadByte", "\x9B", QString(kReplacement)},
        DecodeCase{"CharacterThenLeadByte", "\xC6\xBB\xC6", QStringLiteral("苹") + kReplacement},
        DecodeCase{"LeadByteThenLineFeed", "\x9B\n", QString(kReplacement) + QStringLiteral("\n")},
        DecodeCase{"LeadByteBeforeAControlByte", "a\x81\x7F", QStringLiteral("a") + kReplacement
                                                                  + QChar(0x7F)}),
    [](const testing::TestParamInfo<DecodeCase> &info) { return info.param.name; });

TEST(TextCodecEncode, RefusesWhatGbkCannotHoldAndLeavesTheOutputAlone)
{
    // Seeded with text so the two refused calls can be seen to leave it as it was.
    std::string out = "kept";
    EXPECT_FALSE(TextCodec::toGbk(QStringLiteral("x") + kReplacement, &out));
    EXPECT_FALSE(TextCodec::toGbk(QString(QChar(0xFEFF)), &out));
    EXPECT_EQ(out, "kept");
    ASSERT_TRUE(TextCodec::toGbk(QStringLiteral("苹果"), &out));
    EXPECT_EQ(out, "\xC6\xBB\xB9\xFB");
}

} // namespace
