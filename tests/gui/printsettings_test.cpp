// The print settings' defaults and how a font record becomes a printer font.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>

#include "platform/textcodec.h"
#include "print/printsettings.h"

namespace {

// Record strings hold GBK bytes, so they are converted to UTF-8 before being compared with this
// file's UTF-8 literals.
std::string utf8(const std::string &gbk)
{
    return TextCodec::fromGbk(gbk).toStdString();
}

TEST(PrintSettings, DefaultsPrintTheFourFieldsWithHeaderAndFooter)
{
    // The family passed here shows up only in the phonetic font of the table below; the other
    // faces are fixed.
    const PrintSettings s = PrintSettings::defaults("DejaVu Sans");
    // All five integers go into one vector, so a failing comparison prints every margin and the
    // spacing together.
    EXPECT_EQ(std::vector<int>({s.m_nLeftMargin, s.m_nRightMargin, s.m_nTopMargin, s.m_nBottomMargin, s.m_nLineSpacing}),
              std::vector<int>({100, 100, 100, 100, 20}));
    EXPECT_EQ(std::vector<bool>({s.m_bPrintHeader, s.m_bPrintFooter, s.m_bPrintNumber, s.m_bPrintWord,
                                 s.m_bPrintPhonetic, s.m_bPrintMeaning, s.m_bPrintLesson, s.m_bMirrorHeader}),
              std::vector<bool>({true, true, true, true, true, true, false, false}));
    EXPECT_EQ(utf8(s.m_strHeader), "#LibType# #LibName# [单词总数：#WordsTotal#]");
    EXPECT_EQ(utf8(s.m_strFooter), "#SoftDesc##SoftName##Copyright#  #Date# #Time#");
    // Heights are in tenths of a point: 110 is 11 pt and 100 is 10 pt.
    const struct { const LogFont *font; int height, weight; const char *face; } fonts[] = {
        {&s.m_lfWord, 110, 700, "Times New Roman"}, {&s.m_lfPhonetic, 110, 400, "DejaVu Sans"},
        {&s.m_lfText, 110, 400, "宋体"}, {&s.m_lfHeader, 100, 700, "宋体"}, {&s.m_lfFooter, 100, 400, "宋体"},
    };
    for (const auto &f : fonts) {
        EXPECT_EQ(f.font->lfHeight, f.height) << f.face;
        EXPECT_EQ(f.font->lfWeight, f.weight) << f.face;
        EXPECT_STREQ(f.font->lfFaceName, f.face);
        EXPECT_EQ(int(f.font->lfCharSet), 1);
        EXPECT_EQ(int(f.font->lfOutPrecision), 2);
        EXPECT_EQ(int(f.font->lfClipPrecision), 1);
        // Checks the italic, underline, strike-out and quality fields together in one assertion.
        EXPECT_EQ(f.font->lfItalic + f.font->lfUnderline + f.font->lfStrikeOut + f.font->lfQuality, 0);
    }
}

// Each step truncates toward zero: 11.5 pt prints as 11 pt.
TEST(PrintSettings, DeviceHeightTruncatesStepByStep)
{
    // 110 tenths at 600 dpi gives 11 pt, then 11 * 600 / 72 = 91.67, truncated to 91 and returned
    // negated. 115 tenths also truncates to 11 pt, so it gives -91 too. 9 tenths truncates to 0
    // pt, so it gives 0.
    const struct { int tenths, dpi, height; } cases[] = {
        {110, 600, -91}, {100, 600, -83}, {115, 600, -91}, {110, 96, -14}, {9, 600, 0}, {720, 72, -72},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LogFont::make(c.tenths, 400, "x").deviceHeight(c.dpi), c.height) << c.tenths << "@" << c.dpi;
}

TEST(PrintSettings, FontKeepsStyleAndTakesTheDeviceHeight)
{
    LogFont record = LogFont::make(110, 700, "Times New Roman");
    record.lfItalic = record.lfUnderline = record.lfStrikeOut = 1;
    // The pixel size is the magnitude of deviceHeight(600) for 110 tenths, which is 91.
    const QFont font = record.toFont(600);
    EXPECT_EQ(font.pixelSize(), 91);
    EXPECT_EQ(font.weight(), QFont::Bold);
    EXPECT_TRUE(font.italic() && font.underline() && font.strikeOut());
    // This only needs some installed family to resolve, so it passes without the named face being
    // present.
    EXPECT_FALSE(QFontInfo(font).family().isEmpty());
    // setFace keeps 31 bytes, leaving room for the terminating zero.
    record.setFace("a face name far longer than the thirty-one bytes a record holds");
    EXPECT_EQ(std::string(record.lfFaceName).size(), 31u);
}

} // namespace

namespace {

// A face from the font dialog fits the record's 31 bytes, cut only between characters.
TEST(LogFontFromFont, FacesFitTheRecordWhole)
{
    const struct { const char *family; const char *stored; } cases[] = {
        {"Liberation Serif", "Liberation Serif"},
        {"A Face Name Of Thirty-One Chars", "A Face Name Of Thirty-One Chars"},
        {"A Face Name Of Thirty-Two Chars!", "A Face Name Of Thirty-Two Chars"},
        // Ten three-byte characters take 30 bytes; the eleventh would end at byte 33.
        {"思源宋体思源宋体思源宋体", "思源宋体思源宋体思源"},
    };
    for (const auto &c : cases) {
        QFont font;
        font.setFamily(QString::fromUtf8(c.family));
        // 10.5 pt should come back as 105 tenths, which shows that the half point is kept.
        font.setPointSizeF(10.5);
        font.setWeight(QFont::Bold);
        font.setStrikeOut(true);
        // The record starts at 110, 400 and "x", so every value checked below has to come from the
        // QFont.
        LogFont record = LogFont::make(110, 400, "x");
        record.setFromFont(font);
        EXPECT_STREQ(record.lfFaceName, c.stored);
        EXPECT_EQ(record.lfHeight, 105);
        EXPECT_EQ(record.lfWeight, 700);
        EXPECT_EQ(record.lfStrikeOut, 1);
        EXPECT_EQ(record.lfItalic, 0);
    }
}

} // namespace
