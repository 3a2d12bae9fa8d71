#pragma once

#include "model/feedback.h"

class QProgressBar;

// Shows the model's messages in message boxes and its waits as the wait cursor and a
// progress bar.
class AppFeedback : public ModelFeedback
{
public:
    void showMessage(const std::string &text) override;
    bool askYesNo(const std::string &text) override;
    void beginWait() override;
    void endWait() override;
    // Shown in a bar in the main window's status bar while the wait lasts.
    void progress(int percent) override;

private:
    static QProgressBar *progressBar(bool create);
};
