#pragma once

#include <QEvent>
#include <QtGlobal>
#include <string>
#include <type_traits>
#include <vector>

class CWordItem;
class QObject;
class QString;
struct FindTextInfo;

// Where the main window sends each private message that reaches it.
enum class MessageRoute {
    NotForFrame,    // sent straight to its receiver, never through the main window
    LeftPane,       // relayed unchanged to the library tree
    RightPane,      // relayed unchanged to the word list
    Frame,          // handled by the main window itself (status bar, quick find)
};

// The grid's current cell as the status bar shows it.
struct CellPosition
{
    int column = 0;
    int row = 0;
};

// No payload: the message alone says everything.
struct NoPayload
{
};

// The private messages through which the windows cooperate, defined here once: number,
// name, route through the main window, and the payload the receiver reads. Each is
// delivered at once (synchronously) as a QEvent whose type is the message number; the
// payload is the sender's variable, valid only during the call.
#define LEXICARIUM_PRIVATE_MESSAGES(X)                                                  \
    X(WM_EDIT_PREV_CELL,           0x7F26, NotForFrame, NoPayload)                     \
    X(WM_EDIT_NEXT_CELL,           0x7F27, NotForFrame, NoPayload)                     \
    X(WM_EDIT_CELL_UP,             0x7F28, NotForFrame, NoPayload)                     \
    X(WM_EDIT_CELL_DOWN,           0x7F29, NotForFrame, NoPayload)                     \
    X(WM_EDIT_CTRL_ENTER,          0x7F2A, NotForFrame, NoPayload)                     \
    X(WM_EDIT_CTRL_BACK,           0x7F2B, NotForFrame, NoPayload)                     \
    X(WM_QUICKFIND_TEXT,           0x7F2C, NotForFrame, const std::string)             \
    X(WM_QUICKFIND_REMEMBER,       0x7F2D, Frame,       NoPayload)                     \
    X(WM_QUICKFIND_SELECT,         0x7F2E, NotForFrame, const std::string)             \
    X(WM_FINDWORD_CLOSED,          0x7F2F, RightPane,   NoPayload)                     \
    X(WM_FINDWORD_FIND,            0x7F30, RightPane,   const CWordItem)               \
    X(WM_FINDWORD_REPLACE,         0x7F31, RightPane,   const CWordItem)               \
    X(WM_FINDWORD_ENABLE_REPLACE,  0x7F32, NotForFrame, NoPayload)                     \
    X(WM_FINDWORD_DISABLE_REPLACE, 0x7F33, NotForFrame, NoPayload)                     \
    X(WM_FINDTEXT_CLOSED,          0x7F34, RightPane,   NoPayload)                     \
    X(WM_FINDTEXT_FIND,            0x7F35, RightPane,   FindTextInfo)                  \
    X(WM_FINDTEXT_REPLACE,         0x7F36, RightPane,   const QString)                 \
    X(WM_FINDTEXT_NEXTPOS,         0x7F39, NotForFrame, const FindTextInfo)            \
    X(WM_VIEW_SELECT_WORD,         0x7F3A, RightPane,   const int)                     \
    X(WM_TREE_REMOVE_WORD,         0x7F3B, LeftPane,    const CWordItem)               \
    X(WM_TREE_ADD_WORD,            0x7F3C, LeftPane,    const CWordItem)               \
    X(WM_VIEW_ADD_WORD,            0x7F3E, RightPane,   NoPayload)                     \
    X(WM_VIEW_DELETE_WORD,         0x7F3F, RightPane,   const int)                     \
    X(WM_VIEW_EDIT_WORD,           0x7F40, RightPane,   const int)                     \
    X(WM_TREE_RENAME_ROOT,         0x7F41, LeftPane,    NoPayload)                     \
    X(WM_STATUS_TOTAL,             0x801B, Frame,       const int)                     \
    X(WM_STATUS_POSITION,          0x801C, Frame,       const CellPosition)            \
    X(WM_STATUS_SELECTED,          0x801D, Frame,       const int)                     \
    X(WM_QUICKFIND_GO,             0x801E, Frame,       NoPayload)                     \
    X(WM_FINDTEXT_FINDNEXT,        0x801F, NotForFrame, NoPayload)                     \
    X(WM_FINDTEXT_REPLACEALL,      0x8020, RightPane,   const FindTextInfo)            \
    X(WM_FINDWORD_FINDNEXT,        0x8021, RightPane,   const CWordItem)

#define LEXICARIUM_MESSAGE_NUMBER(name, number, route, payload) constexpr int name = number;
LEXICARIUM_PRIVATE_MESSAGES(LEXICARIUM_MESSAGE_NUMBER)
#undef LEXICARIUM_MESSAGE_NUMBER

// What the table says of one message, by its number.
template <int Message>
struct MessageTraits;

#define LEXICARIUM_MESSAGE_TRAITS(name, number, route_, payload)             \
    template <>                                                              \
    struct MessageTraits<number>                                             \
    {                                                                        \
        using Payload = payload;                                             \
        static constexpr MessageRoute route = MessageRoute::route_;          \
    };
LEXICARIUM_PRIVATE_MESSAGES(LEXICARIUM_MESSAGE_TRAITS)
#undef LEXICARIUM_MESSAGE_TRAITS

template <int Message>
using PayloadOf = typename MessageTraits<Message>::Payload;

// One row of the table, for code that walks all messages.
struct MessageInfo
{
    int number;
    const char *name;
    MessageRoute route;
    bool hasPayload;
};

// Every message of the table, in numeric order.
const std::vector<MessageInfo> &privateMessages();
std::vector<int> allPrivateMessages();
// The message's name, or null for a number that is no private message.
const char *privateMessageName(int message);
// The message's route; NotForFrame for a number that is no private message.
MessageRoute privateMessageRoute(int message);

class PrivateMessage : public QEvent
{
public:
    PrivateMessage(int message, quintptr payload) : QEvent(QEvent::Type(message)), m_payload(payload) {}
    int message() const { return int(type()); }
    // The payload's address, for relaying and recording; receivers read it through payloadOf.
    quintptr payloadAddress() const { return m_payload; }

    static bool isPrivate(const QEvent *event);

    // Delivers a message that arrived here unchanged to target: the main window's relay.
    static void forward(QObject *target, const PrivateMessage &message);

private:
    quintptr m_payload;
};

namespace PrivateMessages {

// Sends without looking at the payload; only the typed helpers below call it.
void deliver(QObject *target, int message, quintptr payload);

template <int Message>
constexpr bool hasPayload = !std::is_same_v<std::remove_const_t<PayloadOf<Message>>, NoPayload>;

// T is the message's payload type exactly; a const variable only where the receiver only reads.
template <int Message, class T>
concept PayloadFor = hasPayload<Message>
    && std::is_same_v<std::remove_const_t<T>, std::remove_const_t<PayloadOf<Message>>>
    && (!std::is_const_v<T> || std::is_const_v<PayloadOf<Message>>);

} // namespace PrivateMessages

// Delivers the message with its payload to target and returns when target has handled it.
// Returns 0, like every receiver; a null target receives nothing. A payload of another type
// than the table gives the message, or one for a message without any, does not compile.
template <int Message, class T>
    requires PrivateMessages::PayloadFor<Message, T>
int SendMessage(QObject *target, T &payload)
{
    PrivateMessages::deliver(target, Message, reinterpret_cast<quintptr>(&payload));
    return 0;
}

template <int Message>
    requires(!PrivateMessages::hasPayload<Message>)
int SendMessage(QObject *target)
{
    PrivateMessages::deliver(target, Message, 0);
    return 0;
}

// The payload of a message that is Message; the sender's variable.
template <int Message>
    requires PrivateMessages::hasPayload<Message>
PayloadOf<Message> &payloadOf(const PrivateMessage &message)
{
    Q_ASSERT(message.message() == Message);
    return *reinterpret_cast<PayloadOf<Message> *>(message.payloadAddress());
}

// The application's main window, where most messages go to be relayed.
QObject *mainMessageWindow();
void setMainMessageWindow(QObject *window);
