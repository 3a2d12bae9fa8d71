#pragma once

#include <string>
#include <vector>

#include "model/feedback.h"

// Records the messages that the model would show, and checks that waits are balanced.
class RecordingFeedback : public ModelFeedback
{
public:
    void showMessage(const std::string &text) override
    {
        messages.push_back(text);
        shownWhileWaiting = shownWhileWaiting || waitDepth > 0;
    }
    void beginWait() override { ++waitDepth; }
    void endWait() override { --waitDepth; }

    std::vector<std::string> messages;
    int waitDepth = 0;
    bool shownWhileWaiting = false;
};
