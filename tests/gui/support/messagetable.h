#pragma once

// Tests that walk the table of private messages: each message once, with its own number
// as a template argument, and sending a row to a message chosen while the test runs.

#include <gtest/gtest.h>

#include "platform/messages.h"

namespace messagetest {

// Calls visit.template operator()<Number>() for every message of the table.
template <class Visit>
void forEachMessage(Visit &&visit)
{
#define LEXICARIUM_VISIT_MESSAGE(name, number, route, payload) visit.template operator()<number>();
    LEXICARIUM_PRIVATE_MESSAGES(LEXICARIUM_VISIT_MESSAGE)
#undef LEXICARIUM_VISIT_MESSAGE
}

// Sends a message chosen at run time: with row when it carries a row, alone when it
// carries nothing. Any other message is a mistake of the test.
inline void sendRow(QObject *target, int message, int row)
{
    bool sent = false;
    forEachMessage([&]<int Number>() {
        if (Number != message)
            return;
        if constexpr (!PrivateMessages::hasPayload<Number>) {
            SendMessage<Number>(target);
            sent = true;
        } else if constexpr (PrivateMessages::PayloadFor<Number, const int>) {
            SendMessage<Number>(target, row);
            sent = true;
        }
    });
    if (!sent)
        ADD_FAILURE() << "message " << std::hex << message << " takes no row";
}

} // namespace messagetest
