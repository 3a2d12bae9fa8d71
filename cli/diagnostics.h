#pragma once

#include <ostream>
#include <string>

// bwl's lines on standard error: "bwl: WHERE: MESSAGE", always exactly one line.
namespace Diagnostics {

enum ExitCode { Success = 0, Failure = 1, UsageError = 2 };

// Returns Failure, so that commands can end with "return Diagnostics::error(...)".
int error(std::ostream &err, const std::string &where, const std::string &message);
void warning(std::ostream &err, const std::string &where, const std::string &message);
// A wrong command line; names the command's help.
int usage(std::ostream &err, const std::string &command, const std::string &message);

} // namespace Diagnostics
