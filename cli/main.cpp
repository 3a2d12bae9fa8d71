#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "cli/bwlcommands.h"

int main(int argc, char *argv[])
{
    // Beyond the file-size limit (ulimit -f) a write then fails with EFBIG and is reported
    // like any other failed write, its temporary file removed, instead of the signal ending
    // bwl in the middle of it.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::vector<std::string> args(argv + 1, argv + argc);
    return Bwl::run(args, std::cout, std::cerr);
}
