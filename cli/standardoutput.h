#pragma once

#include <ostream>
#include <string_view>

namespace StandardOutput {

// Writes text to out and flushes it at once, so that a failure is seen while its reason is
// still known: false after printing the one error line. Everything bwl prints on standard
// output goes through here; output that never arrives is an error, not a success.
bool write(std::ostream &out, std::string_view text, std::ostream &err);

} // namespace StandardOutput
