#include "cli/libraryfile.h"

#include <vector>

#include "cli/diagnostics.h"
#include "model/feedback.h"
#include "model/wordlib.h"

namespace {

class CollectingFeedback : public ModelFeedback
{
public:
    void showMessage(const std::string &text) override { messages.push_back(text); }

    std::string joined() const
    {
        std::string text;
        for (const std::string &message : messages)
            text += (text.empty() ? "" : " ") + message;
        return text.empty() ? "failed for an unknown reason" : text;
    }

    std::vector<std::string> messages;
};

// The feedback must not outlive the call; the library may.
class FeedbackScope
{
public:
    FeedbackScope(CWordLib *library, ModelFeedback *feedback) : m_library(library)
    {
        m_library->SetFeedback(feedback);
    }
    ~FeedbackScope() { m_library->SetFeedback(nullptr); }
    FeedbackScope(const FeedbackScope &) = delete;
    FeedbackScope &operator=(const FeedbackScope &) = delete;

private:
    CWordLib *m_library;
};

} // namespace

bool LibraryFile::load(const std::string &path, CWordLib *library, CWordLibFileHeader *stored)
{
    CollectingFeedback feedback;
    FeedbackScope scope(library, &feedback);
    library->SetPathName(path);
    if (stored) {
        if (!library->ReadHeader()) {
            Diagnostics::error(m_err, path, feedback.joined());
            return false;
        }
        *stored = library->m_header;
    }
    if (library->Load() < 0) {
        Diagnostics::error(m_err, path, feedback.joined());
        return false;
    }
    for (const std::string &message : feedback.messages)
        Diagnostics::warning(m_err, path, message);
    return true;
}

bool LibraryFile::save(CWordLib *library)
{
    CollectingFeedback feedback;
    FeedbackScope scope(library, &feedback);
    if (library->Save() < 0) {
        Diagnostics::error(m_err, library->m_strPathName, feedback.joined());
        return false;
    }
    return true;
}
