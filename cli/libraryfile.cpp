#include "cli/libraryfile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "cli/diagnostics.h"
#include "cli/modelmessages.h"
#include "cli/outputfile.h"
#include "model/feedback.h"
#include "model/wordlib.h"

namespace {

// Collects the model's messages for one line of bwl's own; on a terminal it also shows
// how far a long read or write has come, on one line of standard error that it clears
// again. Redirected standard error gets no such line.
class CollectingFeedback : public ModelFeedback
{
public:
    explicit CollectingFeedback(std::string doing) : m_doing(std::move(doing)), m_terminal(isatty(STDERR_FILENO) == 1)
    {
    }
    void showMessage(const std::string &text) override { messages.push_back(text); }
    void progress(int percent) override
    {
        if (m_terminal)
            std::fprintf(stderr, "\rbwl: %s %d%%", m_doing.c_str(), percent);
    }
    void endWait() override
    {
        if (m_terminal)
            std::fputs("\r\033[K", stderr);
    }

    std::string joined() const
    {
        std::string text;
        for (const std::string &message : messages)
            text += (text.empty() ? "" : " ") + message;
        return text;
    }

    std::vector<std::string> messages;

private:
    std::string m_doing;
    bool m_terminal;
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

// Why the file cannot be opened for reading, as an errno value, or 0. The model would say
// the same in Chinese; asking first lets bwl say it in the system's words. O_NONBLOCK keeps
// a FIFO from holding the question up.
int openError(const std::string &path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    struct stat st;
    const int error = fstat(fd, &st) != 0 ? errno : (S_ISDIR(st.st_mode) ? EISDIR : 0);
    close(fd);
    return error;
}

std::string readingFailure(const CollectingFeedback &feedback)
{
    return feedback.messages.empty() ? "cannot be read for an unknown reason"
                                     : ModelMessages::forReading(feedback.joined());
}

// A failed write is the system's to explain; anything else is the model's refusal.
std::string savingFailure(int writeError, const CollectingFeedback &feedback)
{
    if (writeError != 0)
        return std::strerror(writeError);
    return feedback.messages.empty() ? "the library was not saved for an unknown reason"
                                     : ModelMessages::forSaving(feedback.joined());
}

} // namespace

bool LibraryFile::load(const std::string &path, CWordLib *library, CWordLibFileHeader *stored)
{
    if (const int error = openError(path)) {
        Diagnostics::error(m_err, path, std::strerror(error));
        return false;
    }
    CollectingFeedback feedback("reading " + path);
    FeedbackScope scope(library, &feedback);
    library->SetPathName(path);
    if (stored) {
        if (!library->ReadHeader()) {
            Diagnostics::error(m_err, path, readingFailure(feedback));
            return false;
        }
        *stored = library->header();
    }
    if (library->Load() < 0) {
        Diagnostics::error(m_err, path, readingFailure(feedback));
        return false;
    }
    for (const std::string &message : feedback.messages)
        Diagnostics::warning(m_err, path, ModelMessages::forReading(message));
    return true;
}

bool LibraryFile::save(CWordLib *library, const OutputFile &output)
{
    CollectingFeedback feedback("writing " + output.path());
    FeedbackScope scope(library, &feedback);
    int writeError = 0;
    const auto write = [&](const std::string &, const std::vector<std::string_view> &parts) {
        writeError = output.write(parts);
        return writeError;
    };
    library->SetPathName(output.path());
    if (library->Save(write) >= 0)
        return true;
    Diagnostics::error(m_err, output.path(), savingFailure(writeError, feedback));
    return false;
}
