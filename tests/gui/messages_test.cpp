/*
 * Checks the private message table without any window. Message numbers must be unique, sorted,
 * named and inside Qt's user event range. SendMessage must deliver synchronously to a recorder.
 * Each message's payload type must be enforced at compile time through concepts. The name and
 * route lookups must agree with the table entries.
 */
#include <gtest/gtest.h>

#include <set>

#include "find/findtextinfo.h"
#include "model/worditem.h"
#include "platform/messages.h"
#include "support/messagerecorder.h"

TEST(PrivateMessages, NumbersAreDistinctNamedAndInsideTheUserEventRange)
{
    const std::vector<int> numbers = allPrivateMessages();
    // The set is only as large as the vector when no number appears twice.
    EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), numbers.size());
    for (int number : numbers) {
        EXPECT_NE(privateMessageName(number), nullptr) << number;
        EXPECT_GE(number, int(QEvent::User));
        EXPECT_LE(number, int(QEvent::MaxUser));
    }
    // Numbers inside the range that the table does not use have no name.
    for (int unused : {0x7F37, 0x7F38, 0x7F3D})
        EXPECT_EQ(privateMessageName(unused), nullptr);
    EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
}

TEST(PrivateMessages, SendDeliversBeforeReturning)
{
    MessageRecorder recorder;
    int total = 42;
    int seen = 0;
    recorder.onMessage = [&](const PrivateMessage &m) { seen = payloadOf<WM_STATUS_TOTAL>(m); };
    // SendMessage returns 0 here, and the handler has already run and read 42 from the payload by
    // the time it returns.
    EXPECT_EQ(SendMessage<WM_STATUS_TOTAL>(mainMessageWindow(), total), 0);
    EXPECT_EQ(seen, 42);
    EXPECT_EQ(recorder.take(), QStringList{"WM_STATUS_TOTAL 42"});
    // A null target is accepted and still returns 0.
    EXPECT_EQ(SendMessage<WM_STATUS_TOTAL>(nullptr, total), 0);
}

namespace {

// Each concept is true only when its expression compiles, so a static_assert on its negation
// proves that a wrong payload type is rejected.
template <int Message, class T>
concept SendsWith = requires(QObject *target, T &payload) { SendMessage<Message>(target, payload); };
template <int Message>
concept SendsAlone = requires(QObject *target) { SendMessage<Message>(target); };
template <int Message, class T>
concept ReadsAs = requires(const PrivateMessage &m) {
    { payloadOf<Message>(m) } -> std::same_as<T &>;
};

} // namespace

// The compiler holds every sender and receiver to the payload the table gives a message.
TEST(PrivateMessages, PayloadsAreCheckedByTheCompiler)
{
    static_assert(SendsWith<WM_STATUS_TOTAL, int>);
    static_assert(SendsWith<WM_STATUS_TOTAL, const int>);
    // Even numeric types that convert to int are rejected: the payload type must match exactly,
    // apart from const.
    static_assert(!SendsWith<WM_STATUS_TOTAL, short>);
    static_assert(!SendsWith<WM_STATUS_TOTAL, double>);
    static_assert(!SendsWith<WM_STATUS_TOTAL, std::string>);
    static_assert(!SendsAlone<WM_STATUS_TOTAL>);
    static_assert(SendsWith<WM_STATUS_POSITION, const CellPosition>);
    static_assert(!SendsWith<WM_STATUS_POSITION, int>);
    // The dialog reads the grid's answer from the request: the grid must be able to write it.
    static_assert(SendsWith<WM_FINDTEXT_FIND, FindTextInfo>);
    // A const request is refused because the grid writes its answer back into it.
    static_assert(!SendsWith<WM_FINDTEXT_FIND, const FindTextInfo>);
    static_assert(SendsWith<WM_FINDTEXT_NEXTPOS, const FindTextInfo>);
    static_assert(SendsWith<WM_FINDWORD_FIND, CWordItem>);
    static_assert(!SendsWith<WM_FINDWORD_FIND, FindTextInfo>);
    static_assert(SendsWith<WM_QUICKFIND_TEXT, std::string>);
    static_assert(!SendsWith<WM_QUICKFIND_TEXT, QString>);
    static_assert(SendsAlone<WM_QUICKFIND_GO>);
    static_assert(!SendsWith<WM_QUICKFIND_GO, int>);
    static_assert(ReadsAs<WM_TREE_ADD_WORD, const CWordItem>);
    static_assert(ReadsAs<WM_FINDTEXT_FIND, FindTextInfo>);
    // A message without a payload cannot be read at all, not even as NoPayload.
    static_assert(!ReadsAs<WM_EDIT_NEXT_CELL, const NoPayload>);
}

// The table's routes reach the relay and its names the recorders.
TEST(PrivateMessages, NamesAndRoutesComeFromTheTable)
{
    // Every table entry must come back unchanged through both lookups.
    for (const MessageInfo &info : privateMessages()) {
        EXPECT_STREQ(privateMessageName(info.number), info.name);
        EXPECT_EQ(privateMessageRoute(info.number), info.route) << info.name;
    }
    EXPECT_STREQ(privateMessageName(WM_STATUS_POSITION), "WM_STATUS_POSITION");
    EXPECT_EQ(privateMessageRoute(WM_TREE_ADD_WORD), MessageRoute::LeftPane);
    // A number the table does not name is given the NotForFrame route, and an event of that type
    // is not treated as private.
    EXPECT_EQ(privateMessageRoute(0x7F37), MessageRoute::NotForFrame);
    QEvent other(QEvent::Type(0x7F37));
    EXPECT_FALSE(PrivateMessage::isPrivate(&other));
}
