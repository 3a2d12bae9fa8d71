/*
 * Turns the header's single list of private messages into a runtime table and looks messages up in
 * it by number, scanning the table row by row. Delivery sends each message synchronously as a
 * PrivateMessage event that carries the payload's address. The main window is held in a guarded
 * pointer that is shared by the getter and the setter.
 */
#include "platform/messages.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

QPointer<QObject> &mainWindowSlot()
{
    static QPointer<QObject> window;
    return window;
}

} // namespace

const std::vector<MessageInfo> &privateMessages()
{
// Each list entry becomes one row: its number, its name as a string, its route, and whether its
// payload type is other than NoPayload.
#define LEXICARIUM_MESSAGE_INFO(name, number, route, payload) \
    {number, #name, MessageRoute::route, PrivateMessages::hasPayload<number>},
    // Built on the first call and kept; the rows follow the list's order.
    static const std::vector<MessageInfo> table = {LEXICARIUM_PRIVATE_MESSAGES(LEXICARIUM_MESSAGE_INFO)};
#undef LEXICARIUM_MESSAGE_INFO
    return table;
}

std::vector<int> allPrivateMessages()
{
    std::vector<int> numbers;
    for (const MessageInfo &m : privateMessages())
        numbers.push_back(m.number);
    return numbers;
}

namespace {

const MessageInfo *infoOf(int message)
{
    for (const MessageInfo &m : privateMessages()) {
        if (m.number == message)
            return &m;
    }
    return nullptr;
}

} // namespace

const char *privateMessageName(int message)
{
    const MessageInfo *info = infoOf(message);
    return info ? info->name : nullptr;
}

MessageRoute privateMessageRoute(int message)
{
    const MessageInfo *info = infoOf(message);
    return info ? info->route : MessageRoute::NotForFrame;
}

bool PrivateMessage::isPrivate(const QEvent *event)
{
    // Any event whose type is not in the table, Qt's own events included, is not private.
    return infoOf(int(event->type())) != nullptr;
}

void PrivateMessage::forward(QObject *target, const PrivateMessage &message)
{
    PrivateMessages::deliver(target, message.message(), message.payloadAddress());
}

void PrivateMessages::deliver(QObject *target, int message, quintptr payload)
{
    if (!target)
        return;
    // The event can live on the stack because sendEvent delivers before returning and does not
    // take ownership of it.
    PrivateMessage event(message, payload);
    QCoreApplication::sendEvent(target, &event);
}

QObject *mainMessageWindow()
{
    return mainWindowSlot();
}

void setMainMessageWindow(QObject *window)
{
    // A QPointer reads back as null once the window is destroyed, instead of dangling.
    mainWindowSlot() = window;
}
