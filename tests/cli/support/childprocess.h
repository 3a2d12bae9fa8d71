#pragma once

#include <string>
#include <sys/resource.h>
#include <vector>

// Runs a program as a shell would start it, with SIGXFSZ at its default whatever this test
// process ignores, so that the program's own start-up is what is tested.
struct ChildOptions
{
    rlim_t fileSizeLimit = RLIM_INFINITY;   // RLIMIT_FSIZE in bytes
    rlim_t addressSpaceLimit = RLIM_INFINITY;   // RLIMIT_AS in bytes
    std::string stdoutPath;                 // empty: a pipe that the test reads
};

struct ChildResult
{
    int exitStatus = -1;   // -1 when the program did not exit by itself
    int signal = 0;        // the signal that ended it, or 0
    std::string out;       // standard output, when it went to the pipe
    std::string err;
};

// argv[0] is the program's path.
ChildResult runChild(const std::vector<std::string> &argv, const ChildOptions &options = {});
