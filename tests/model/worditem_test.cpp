#include <gtest/gtest.h>

#include "model/worditem.h"

TEST(WordItem, StartsEmptyAndKeepsTheFullLessonRange)
{
    CWordItem item;
    EXPECT_EQ(item.GetWord(), "");
    EXPECT_EQ(item.GetPhonetic(), "");
    EXPECT_EQ(item.GetMeaning(), "");

    item.SetItem("welcome", "5welkEm", "\xBB\xB6\xD3\xAD", 65535);
    EXPECT_EQ(item.GetLesson(), 65535u);
    EXPECT_EQ(std::to_string(item.GetLesson()), "65535");
    EXPECT_EQ(item.GetPhonetic(), "5welkEm");

    item.SetWord("");
    EXPECT_EQ(item.GetWord(), "");
    EXPECT_EQ(item.GetMeaning(), "\xBB\xB6\xD3\xAD");
}
