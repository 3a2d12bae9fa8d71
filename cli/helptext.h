#pragma once

#include <string_view>

// The texts of "bwl --help" and "bwl help COMMAND".
namespace HelpText {

const char *general();
// nullptr for a command bwl does not have.
const char *forCommand(std::string_view command);

} // namespace HelpText
