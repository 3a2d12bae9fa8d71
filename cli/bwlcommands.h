#pragma once

#include <ostream>
#include <string>
#include <vector>

// The commands of the bwl tool. Each takes the arguments after its name, writes its
// results to out and its diagnostics to err, and returns the exit status.
namespace Bwl {

// The whole command line without the program's name.
int run(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);

int info(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);
int exportCsv(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);
int importCsv(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);
int newLibrary(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);
int help(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);

} // namespace Bwl
