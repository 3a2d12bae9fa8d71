/*
 * Writes and flushes one piece of text, reporting a failed stream on err.
 */
#include "cli/standardoutput.h"

#include <cerrno>
#include <cstring>

#include "cli/diagnostics.h"

namespace StandardOutput {

bool write(std::ostream &out, std::string_view text, std::ostream &err)
{
    // Cleared so an old errno is not reported; zero afterwards gives the general reason.
    errno = 0;
    out.write(text.data(), std::streamsize(text.size()));
    out.flush();
    if (out)
        return true;
    const int error = errno;
    Diagnostics::error(err, "standard output", error != 0 ? std::strerror(error) : "cannot be written");
    return false;
}

} // namespace StandardOutput
