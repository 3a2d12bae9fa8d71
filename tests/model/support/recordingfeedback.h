#pragma once

#include <string>
#include <vector>

#include "model/feedback.h"

// Records the messages and questions that the model would show, answers the questions
// as told, and checks that waits are balanced.
class RecordingFeedback : public ModelFeedback
{
public:
    void showMessage(const std::string &text) override
    {
        messages.push_back(text);
        shownWhileWaiting = shownWhileWaiting || waitDepth > 0;
    }
    bool askYesNo(const std::string &text) override
    {
        questions.push_back(text);
        return answer;
    }
    void beginWait() override { ++waitDepth; }
    void endWait() override { --waitDepth; }

    std::vector<std::string> messages;
    std::vector<std::string> questions;
    bool answer = false;   // to every question
    int waitDepth = 0;
    bool shownWhileWaiting = false;
};
