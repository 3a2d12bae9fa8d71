#include <iostream>
#include <string>
#include <vector>

#include "cli/bwlcommands.h"

int main(int argc, char *argv[])
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    return Bwl::run(args, std::cout, std::cerr);
}
