#pragma once

#include "model/feedback.h"

// Shows the model's messages in message boxes and its waits as the wait cursor.
class AppFeedback : public ModelFeedback
{
public:
    void showMessage(const std::string &text) override;
    bool askYesNo(const std::string &text) override;
    void beginWait() override;
    void endWait() override;
};
