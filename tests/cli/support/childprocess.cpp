/*
 * Runs a program in a forked child under optional file-size and address-space limits, with
 * standard output sent to a pipe or an existing file and standard error to an unnamed temporary
 * file. The parent reads the pipe to its end before waiting, so a child that fills the pipe cannot
 * block, and reads standard error only after the child has ended.
 */
#include "cli/support/childprocess.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Only async-signal-safe calls between fork and exec.
[[noreturn]] void becomeProgram(char *const argv[], const ChildOptions &options, int outFd, int errFd)
{
    std::signal(SIGXFSZ, SIG_DFL);
    if (options.fileSizeLimit != RLIM_INFINITY) {
        const rlimit limit = {options.fileSizeLimit, options.fileSizeLimit};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            _exit(126);
    }
    if (options.addressSpaceLimit != RLIM_INFINITY) {
        const rlimit limit = {options.addressSpaceLimit, options.addressSpaceLimit};
        if (setrlimit(RLIMIT_AS, &limit) != 0)
            _exit(126);
    }
    // No O_CREAT or O_TRUNC, so this file must already exist, and writing starts at its first
    // byte.
    if (!options.stdoutPath.empty())
        outFd = open(options.stdoutPath.c_str(), O_WRONLY | O_CLOEXEC);
    // The copies made by dup2 lose O_CLOEXEC, so they survive exec.
    if (outFd < 0 || dup2(outFd, STDOUT_FILENO) < 0 || dup2(errFd, STDERR_FILENO) < 0)
        _exit(126);
    execv(argv[0], argv);
    // 127 when exec fails; 126 when setting up fails.
    _exit(127);
}

std::string readAll(int fd)
{
    std::string text;
    char buffer[4096];
    ssize_t n;
    // Reads until end of file, retrying on EINTR and keeping what was read before any other error.
    while ((n = read(fd, buffer, sizeof buffer)) != 0) {
        if (n > 0)
            text.append(buffer, size_t(n));
        else if (errno != EINTR)
            break;
    }
    return text;
}

} // namespace

ChildResult runChild(const std::vector<std::string> &argv, const ChildOptions &options)
{
    std::vector<char *> pointers;
    for (const std::string &arg : argv)
        pointers.push_back(const_cast<char *>(arg.c_str()));
    pointers.push_back(nullptr);
    // Standard error goes to an unnamed file, so that the pipe is the only thing to read.
    std::FILE *errFile = std::tmpfile();
    int out[2];
    ChildResult result;
    if (!errFile || pipe2(out, O_CLOEXEC) != 0)
        return result;
    const pid_t pid = fork();
    if (pid == 0)
        becomeProgram(pointers.data(), options, out[1], fileno(errFile));
    // Closing this end lets the read see end of file once the child's copies are closed.
    close(out[1]);
    result.out = pid > 0 ? readAll(out[0]) : std::string();
    close(out[0]);
    int status = 0;
    while (pid > 0 && waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (pid < 0) {
        std::fclose(errFile);
        return result;
    }
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    // The child's writes moved the offset it shares with errFile, so reading starts again from the
    // beginning.
    std::rewind(errFile);
    result.err = readAll(fileno(errFile));
    std::fclose(errFile);
    return result;
}
