// Header and footer templates: fields between "#" signs, expanded in one scan.
#include <gtest/gtest.h>

#include "model/wordlibfileheader.h"
#include "platform/textcodec.h"
#include "print/headertemplate.h"

namespace {

std::string gbk(const char *utf8)
{
    std::string bytes;
    EXPECT_TRUE(TextCodec::toGbk(QString::fromUtf8(utf8), &bytes)) << utf8;
    return bytes;
}

std::time_t localMoment(int year, int month, int day, int hour, int minute)
{
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    // mktime reads the fields as local time, and a negative tm_isdst lets it decide on daylight
    // saving, so the date and time fields match in any time zone.
    t.tm_isdst = -1;
    return std::mktime(&t);
}

HeaderTemplate::Values sampleValues()
{
    CWordLibFileHeader header;
    header.SetDefaults();
    // The expected output keeps the category's leading blanks but not its trailing ones.
    CWordLibFileHeader::SetText(header.m_szCategory, gbk("  英语  "));
    CWordLibFileHeader::SetText(header.m_szName, gbk("四级词汇"));
    const HeaderTemplate::FixedTexts fixed{gbk("大型单词学习及记忆软件"), gbk("《翰墨星舟》"), "(c) maker",
                                           "https://lexicarium.example.org/", "lexicarium@example.org"};
    // 1200 is the value that #WordsTotal# expands to.
    return HeaderTemplate::valuesFor(header, 1200, localMoment(2026, 12, 5, 9, 7), fixed);
}

TEST(HeaderTemplate, ExpandsKnownFieldsAndDropsTheRest)
{
    // Field names ignore case. Unknown fields expand to nothing, a "#" with no closing sign drops
    // the rest of the text, and "##" is an empty field.
    const struct { const char *pattern; const char *text; } cases[] = {
        {"#LibType# #LibName# [单词总数：#WordsTotal#]", "  英语 四级词汇 [单词总数：1200]"},
        {"#libname#", "四级词汇"},
        {"#LIBNAME##wordstotal#", "四级词汇1200"},
        {"#SoftDesc##SoftName#", "大型单词学习及记忆软件《翰墨星舟》"},
        {"Page #Foo# end", "Page  end"},
        {"Total #WordsTotal", "Total "},
        {"a ## b", "a  b"},
        {"#Date# #Time#", "26-12-05 09:07"},
        {"#Home# #E-mail# #e-MAIL# #Copyright#",
         "https://lexicarium.example.org/ lexicarium@example.org lexicarium@example.org (c) maker"},
        {"", ""},
        {"no fields,   blanks kept", "no fields,   blanks kept"},
    };
    const HeaderTemplate::Values values = sampleValues();
    for (const auto &c : cases)
        EXPECT_EQ(HeaderTemplate::expand(gbk(c.pattern), values), gbk(c.text)) << c.pattern;
}

} // namespace
