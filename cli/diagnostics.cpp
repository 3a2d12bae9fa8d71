/*
 * Writes each diagnostic as one line prefixed with "bwl: " and returns the exit code that the
 * caller passes on.
 */
#include "cli/diagnostics.h"

namespace Diagnostics {

namespace {

void printLine(std::ostream &err, const std::string &text)
{
    std::string line = "bwl: " + text;
    // Line breaks inside a message become spaces, keeping the diagnostic to one line.
    for (char &c : line) {
        if (c == '\n' || c == '\r')
            c = ' ';
    }
    err << line << '\n' << std::flush;
}

} // namespace

int error(std::ostream &err, const std::string &where, const std::string &message)
{
    printLine(err, where + ": " + message);
    return Failure;
}

void warning(std::ostream &err, const std::string &where, const std::string &message)
{
    printLine(err, where + ": warning: " + message);
}

int usage(std::ostream &err, const std::string &command, const std::string &message)
{
    // Without a command, the hint points to the general help.
    const std::string help = command.empty() ? "bwl --help" : "bwl help " + command;
    printLine(err, (command.empty() ? "" : command + ": ") + message + " (see '" + help + "')");
    return UsageError;
}

} // namespace Diagnostics
