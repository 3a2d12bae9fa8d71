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

#include <memory>
#include <vector>

#include "model/itemstorage.h"

namespace {

std::string fields(const CWordItem &item)
{
    return std::string(item.word()) + "|" + std::string(item.phonetic()) + "|" + std::string(item.meaning()) + ":" +
           std::to_string(item.GetLesson());
}

} // namespace

// Each text is set from a view into the entry's own texts, which the change replaces.
TEST(WordItem, SettingATextFromItsOwnTextsKeepsEveryByte)
{
    CWordItem item;
    item.SetItem("apple", "5Apl", "fruit", 3);
    item.SetWord(item.meaning());
    EXPECT_EQ(fields(item), "fruit|5Apl|fruit:3");
    item.SetMeaning(item.word().substr(1, 3));
    EXPECT_EQ(fields(item), "fruit|5Apl|rui:3");
    item.SetItem(item.phonetic(), item.word(), "", 4);
    EXPECT_EQ(fields(item), "5Apl|fruit|:4");
    item.SetItem("", "", "", 0);
    EXPECT_EQ(fields(item), "||:0");
}

TEST(WordItem, CopiesOwnTheirTextsAndMovesLeaveTheSourceEmpty)
{
    CWordItem original;
    original.SetItem(std::string("a\0b", 3), "", "\xC6\xBB", 7);
    CWordItem copy(original);
    CWordItem assigned;
    assigned = original;
    original.SetItem("changed", "x", "y", 1);
    EXPECT_EQ(fields(copy), std::string("a\0b", 3) + "||\xC6\xBB:7");
    EXPECT_EQ(fields(assigned), fields(copy));
    assigned = assigned;   // self-assignment keeps everything
    EXPECT_EQ(fields(assigned), fields(copy));

    CWordItem moved(std::move(copy));
    EXPECT_EQ(fields(moved), fields(assigned));
    EXPECT_EQ(fields(copy), "||:7");
    assigned = std::move(moved);
    EXPECT_EQ(fields(assigned), std::string("a\0b", 3) + "||\xC6\xBB:7");
}

// Entries and texts of every size come from shared chunks, which go back once their last
// piece has gone; nothing is lost or mixed up on the way.
TEST(ItemStorage, EntriesOfEverySizeKeepTheirBytesAndGiveTheirChunksBack)
{
    const size_t before = ItemStorage::chunkCount();
    std::vector<std::unique_ptr<CWordItem>> items;
    const size_t sizes[] = {0, 1, 15, 16, 100, 4096, 200000, 3000000};
    for (int round = 0; round < 3000; ++round) {
        const size_t size = sizes[size_t(round) % std::size(sizes)];
        if (size > 100000 && round > 100)
            continue;   // a few huge fields are enough
        auto item = std::make_unique<CWordItem>();
        item->SetItem(std::string(size, char('a' + round % 26)), std::to_string(round), "", uint16_t(round));
        items.push_back(std::move(item));
    }
    EXPECT_GT(ItemStorage::chunkCount(), before);
    for (size_t i = 0; i < items.size(); i += 2)
        items[i].reset();
    for (size_t i = 1; i < items.size(); i += 2) {
        const CWordItem &item = *items[i];
        const std::string phonetic(item.phonetic());
        const int round = std::stoi(phonetic);
        const size_t size = sizes[size_t(round) % std::size(sizes)];
        ASSERT_EQ(item.word(), std::string(size, char('a' + round % 26))) << round;
        ASSERT_EQ(item.GetLesson(), uint16_t(round));
    }
    items.clear();
    // The chunk pieces are handed out of stays for the next entries; any other is gone.
    EXPECT_LE(ItemStorage::chunkCount(), before + 1);
}
