// The bwl program itself, started as a shell starts it: what only the whole process shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/support/bwlfixture.h"
#include "cli/support/childprocess.h"

namespace {

using namespace bwltest;

std::vector<std::string> bwlCommand(std::vector<std::string> args)
{
    args.insert(args.begin(), BWL_EXECUTABLE);
    return args;
}

// 300 entries: a library of some 3 KB.
std::string longCsv()
{
    std::string csv = "word,phonetic,meaning,lesson\n";
    for (int i = 0; i < 300; ++i)
        csv += "word" + std::to_string(i) + ",,,1\n";
    return csv;
}

struct LimitCase
{
    const char *name;
    std::vector<std::string> args;   // OUT is the output, CSV the long CSV
    const char *output;              // old.bwl holds a library, new.bwl does not exist
    rlim_t limit;                    // bytes
};

void PrintTo(const LimitCase &c, std::ostream *os)
{
    *os << c.name;
}

class BwlFileSizeLimit : public testing::TestWithParam<LimitCase>
{
};

// Past the file-size limit a write fails like any other: no SIGXFSZ death (status 153 in a
// shell), one line that names the reason, the old library as it was, no temporary file.
TEST_P(BwlFileSizeLimit, AWriteBeyondItFailsCleanly)
{
    TempDir dir;
    const LimitCase &c = GetParam();
    writeBytes(dir.file("long.csv"), longCsv());
    saveLibrary(dir.file("old.bwl"), {{"keep", "", kApple, 1}});
    const auto before = folderSnapshot(dir.path());
    std::vector<std::string> args;
    for (const std::string &arg : c.args)
        args.push_back(arg == "CSV" ? dir.file("long.csv") : arg == "OUT" ? dir.file(c.output) : arg);

    ChildOptions options;
    options.fileSizeLimit = c.limit;
    const ChildResult result = runChild(bwlCommand(args), options);
    EXPECT_EQ(result.signal, 0) << "ended by signal " << result.signal;
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.err, "bwl: " + dir.file(c.output) + ": File too large\n");
    EXPECT_EQ(folderSnapshot(dir.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BwlFileSizeLimit,
    testing::Values(LimitCase{"ImportOverALibrary", {"import", "CSV", "-o", "OUT", "--force"}, "old.bwl", 1024},
                    LimitCase{"ImportIntoANewFile", {"import", "CSV", "-o", "OUT"}, "new.bwl", 1024},
                    LimitCase{"NewOverALibrary", {"new", "OUT", "--force"}, "old.bwl", 100},
                    LimitCase{"NewFile", {"new", "OUT"}, "new.bwl", 100}),
    [](const testing::TestParamInfo<LimitCase> &info) { return info.param.name; });

// Standard output on a full device: the output is lost, so the command fails and says so.
TEST(BwlProgramOutput, AFullStandardOutputIsAnError)
{
    TempDir dir;
    saveLibrary(dir.file("ok.bwl"), {{"apple", "", kApple, 1}});
    const std::vector<std::vector<std::string>> commands = {
        {"info", dir.file("ok.bwl")}, {"export", dir.file("ok.bwl")}, {"--help"}, {"help", "export"}};
    for (const auto &args : commands) {
        SCOPED_TRACE(args[0]);
        ChildOptions options;
        options.stdoutPath = "/dev/full";
        const ChildResult result = runChild(bwlCommand(args), options);
        EXPECT_EQ(result.exitStatus, 1);
        EXPECT_EQ(result.err, "bwl: standard output: No space left on device\n");
    }
}

// "-o /dev/stdout" with standard output a pipe writes into the pipe, as "-o" left out does.
TEST(BwlProgramOutput, WritesThroughDevStdoutIntoAPipe)
{
    TempDir dir;
    saveLibrary(dir.file("ok.bwl"), {{"apple", "", kApple, 1}});
    writeBytes(dir.file("ok.csv"), "word,phonetic,meaning,lesson\nb,,,2\n");
    ASSERT_EQ(bwl({"import", dir.file("ok.csv"), "-o", dir.file("ref.bwl")}).status, 0);
    const auto before = folderSnapshot(dir.path());

    const ChildResult csv = runChild(bwlCommand({"export", dir.file("ok.bwl"), "-o", "/dev/stdout"}));
    EXPECT_EQ(csv.exitStatus, 0) << csv.err;
    EXPECT_EQ(csv.err, "");
    EXPECT_EQ(csv.out, "word,phonetic,meaning,lesson\napple,,苹果,1\n");

    const ChildResult library = runChild(bwlCommand({"import", dir.file("ok.csv"), "-o", "/dev/stdout"}));
    EXPECT_EQ(library.exitStatus, 0) << library.err;
    EXPECT_EQ(library.err, "bwl: " + dir.file("ok.csv") + ": read as UTF-8, CSV: columns word, phonetic, meaning, lesson\n"
                           "bwl: " + dir.file("ok.csv") + ": 1 entry imported\n");
    EXPECT_EQ(library.out, readBytes(dir.file("ref.bwl")));
    EXPECT_EQ(folderSnapshot(dir.path()), before);
}

} // namespace

namespace {

// An input that never ends: import refuses a device outright, and reads a pipe a piece at a
// time until it is plain that the input is no library's, or that it holds more than one
// can. Either way it ends with one line and status 1, within an address space far smaller
// than the input, and leaves no file behind.
struct EndlessCase
{
    const char *name;
    const char *input;   // a shell command whose output is the input; empty: /dev/zero itself
    const char *message;
};

void PrintTo(const EndlessCase &c, std::ostream *os)
{
    *os << c.name;
}

class BwlEndlessInput : public testing::TestWithParam<EndlessCase>
{
};

TEST_P(BwlEndlessInput, EndsWithAMessageInBoundedMemory)
{
    TempDir dir;
    const EndlessCase &c = GetParam();
    const std::string out = dir.file("out.bwl");
    const std::string import = std::string(BWL_EXECUTABLE) + " import " + (*c.input ? "/dev/stdin" : "/dev/zero")
        + " -o '" + out + "'";
    const std::string command = *c.input ? std::string(c.input) + " | " + import : import;

    ChildOptions options;
    options.addressSpaceLimit = rlim_t(768) << 20;
    const ChildResult result = runChild({"/bin/sh", "-c", command}, options);
    EXPECT_EQ(result.exitStatus, 1) << result.err;
    const std::string where = *c.input ? "/dev/stdin" : "/dev/zero";
    EXPECT_EQ(result.err, "bwl: " + where + c.message + "\n");
    EXPECT_TRUE(folderSnapshot(dir.path()).empty());
}

// Lines of 64 KB: the stream passes 2 GiB after some 33,000 of them.
#define LONG_WORD "$(head -c 65536 /dev/zero | tr '\\0' w)"

INSTANTIATE_TEST_SUITE_P(
    Cases, BwlEndlessInput,
    testing::Values(
        EndlessCase{"DevZero", "", ": is a device, not a file or a pipe; nothing was read"},
        EndlessCase{"ZerosThroughAPipe", "cat /dev/zero", ":1:1: the file looks like UTF-16; save it as UTF-8"},
        EndlessCase{"RecordsWithoutEnd",
                    "{ echo word,phonetic,meaning,lesson; yes \"" LONG_WORD ",,,1\"; }",
                    ": holds more than a library can: a library file takes at most 2147483647 bytes of "
                    "entries; nothing was written"}),
    [](const testing::TestParamInfo<EndlessCase> &info) { return info.param.name; });

} // namespace
