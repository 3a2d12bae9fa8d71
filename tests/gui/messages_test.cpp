#include <gtest/gtest.h>

#include <set>

#include "platform/messages.h"
#include "support/messagerecorder.h"

TEST(PrivateMessages, NumbersAreDistinctNamedAndInsideTheUserEventRange)
{
    const std::vector<int> numbers = allPrivateMessages();
    EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), numbers.size());
    for (int number : numbers) {
        EXPECT_NE(privateMessageName(number), nullptr) << number;
        EXPECT_GE(number, int(QEvent::User));
        EXPECT_LE(number, int(QEvent::MaxUser));
    }
    for (int unused : {0x7F37, 0x7F38, 0x7F3D})
        EXPECT_EQ(privateMessageName(unused), nullptr);
    EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
}

TEST(PrivateMessages, SendDeliversBeforeReturning)
{
    MessageRecorder recorder;
    int total = 42;
    int seen = 0;
    recorder.onMessage = [&](int, quintptr, quintptr lParam) { seen = *reinterpret_cast<int *>(lParam); };
    EXPECT_EQ(SendMessage(mainMessageWindow(), WM_STATUS_TOTAL, nullptr, &total), 0);
    EXPECT_EQ(seen, 42);
    EXPECT_EQ(recorder.take(), QStringList{"WM_STATUS_TOTAL 42"});
    EXPECT_EQ(SendMessage(nullptr, WM_STATUS_TOTAL, nullptr, &total), 0);
}
