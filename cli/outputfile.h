#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// A file that a command is about to write, judged before anything is written. A regular
// file, or a new one, is replaced in one step through a temporary file beside it; anything
// else (a device such as /dev/null, a FIFO, a pipe reached through /dev/stdout) is written
// directly, as a shell's redirection would write it.
class OutputFile
{
public:
    struct Rules
    {
        bool force = false;   // an existing regular file may be replaced
        std::string input;    // the file the command reads, which is never replaced
    };

    explicit OutputFile(std::string path) : m_path(std::move(path)) {}

    // False after printing the one error line: the output is the input itself, a directory, a
    // loop of symbolic links, a read-only file, or an existing file and rules.force is unset.
    bool check(const Rules &rules, std::ostream &err);

    // 0, or the errno value of the step that failed.
    int write(const std::vector<std::string_view> &parts) const;

    // Writes what produce writes into the new, seekable file that it is given (from offset 0).
    // 0, or the errno value of the step that failed, or produce's own result when that is not
    // 0, in which case nothing is written.
    using Producer = std::function<int(int fd)>;
    int write(const Producer &produce) const;

    const std::string &path() const { return m_path; }

private:
    bool refuse(std::ostream &err, const std::string &reason) const;

    std::string m_path;
    bool m_direct = false;
};
