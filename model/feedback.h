#pragma once

#include <string>

// How the model tells the user about failures and long operations. The application
// shows message boxes and the wait cursor; tests record what would have been shown.
// Texts are UTF-8.
class ModelFeedback
{
public:
    virtual ~ModelFeedback() = default;
    virtual void showMessage(const std::string &text) = 0;
    // A question with the answers yes and no; without anyone to ask, the answer is no.
    virtual bool askYesNo(const std::string &text) { (void)text; return false; }
    virtual void beginWait() {}
    virtual void endWait() {}
    // How far the operation between beginWait and endWait has come, from 0 to 100.
    virtual void progress(int percent) { (void)percent; }
};

// Shows nothing; the default until someone installs a real one.
ModelFeedback &silentFeedback();

// Wait cursor for the lifetime of the scope.
class WaitScope
{
public:
    explicit WaitScope(ModelFeedback &feedback) : m_feedback(feedback) { m_feedback.beginWait(); }
    ~WaitScope() { end(); }
    void end()
    {
        if (m_active) {
            m_active = false;
            m_feedback.endWait();
        }
    }
    WaitScope(const WaitScope &) = delete;
    WaitScope &operator=(const WaitScope &) = delete;

private:
    ModelFeedback &m_feedback;
    bool m_active = true;
};

// The message shown when a file operation fails: names the file and the reason.
std::string fileErrorMessage(const std::string &path, int errorNumber);
// The message shown when a library path names a folder, a device or a pipe.
std::string notARegularFileMessage(const std::string &path);
