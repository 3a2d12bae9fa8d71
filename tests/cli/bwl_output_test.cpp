// Where bwl's commands write: files replaced only when they may be, outputs that are not
// regular files written straight through, and standard output that fails.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <streambuf>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "cli/support/bwlfixture.h"

namespace {

using namespace bwltest;

struct WriteCase
{
    const char *name;
    std::vector<std::string> args;   // OUTPUT stands for the output; ok.bwl and ok.csv are in the folder
};

void PrintTo(const WriteCase &c, std::ostream *os)
{
    *os << c.name;
}

class BwlWrite : public testing::TestWithParam<WriteCase>
{
protected:
    void SetUp() override
    {
        saveLibrary(dir.file("ok.bwl"), {{"apple", "", kApple, 1}});
        writeBytes(dir.file("ok.csv"), "word,phonetic,meaning,lesson\nb,,,2\n");
    }

    Result run(const std::string &output, const std::vector<std::string> &more = {}) const
    {
        std::vector<std::string> args;
        for (const std::string &arg : GetParam().args) {
            const bool inFolder = arg == "ok.bwl" || arg == "ok.csv";
            args.push_back(arg == "OUTPUT" ? output : inFolder ? dir.file(arg) : arg);
        }
        args.insert(args.end(), more.begin(), more.end());
        return bwl(args);
    }

    TempDir dir;
};

// A FIFO is written directly, with no --force and no temporary file beside it; the reader
// gets exactly what the command writes into a new regular file.
TEST_P(BwlWrite, WritesIntoAFifoWhatItWritesIntoAFile)
{
    const Result toFile = run(dir.file("reference"));
    ASSERT_EQ(toFile.status, 0) << toFile.err;
    const std::string expected = readBytes(dir.file("reference"));
    ASSERT_FALSE(expected.empty());

    const std::string fifo = dir.file("fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const auto before = folderSnapshot(dir.path());
    std::string received;
    std::thread reader([&] { received = readBytes(fifo); });
    const Result toFifo = run(fifo);
    reader.join();
    EXPECT_EQ(toFifo.status, 0);
    EXPECT_EQ(toFifo.err, toFile.err);   // nothing, or the same report of an import
    EXPECT_EQ(received, expected);
    EXPECT_EQ(folderSnapshot(dir.path()), before);
}

TEST_P(BwlWrite, WritesIntoADeviceWithoutComplaint)
{
    const Result toFile = run(dir.file("reference"));
    ASSERT_EQ(toFile.status, 0) << toFile.err;
    std::filesystem::remove(dir.file("reference"));
    const auto before = folderSnapshot(dir.path());
    const Result result = run("/dev/null");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, toFile.err);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(folderSnapshot(dir.path()), before);
}

// With --force an existing file is replaced in one step, keeping its mode; a symbolic link
// is written through and stays a link.
TEST_P(BwlWrite, ReplacesAnExistingFileOnlyWithForce)
{
    const Result reference = run(dir.file("reference"));
    ASSERT_EQ(reference.status, 0) << reference.err;
    writeBytes(dir.file("old"), "old");
    ASSERT_EQ(chmod(dir.file("old").c_str(), 0640), 0);
    ASSERT_EQ(symlink("old", dir.file("link").c_str()), 0);

    for (const char *name : {"old", "link"}) {
        SCOPED_TRACE(name);
        writeBytes(dir.file("old"), "old");
        const Result refused = run(dir.file(name));
        EXPECT_EQ(refused.status, 1);
        EXPECT_EQ(refused.err, "bwl: " + dir.file(name) + ": already exists; use --force to replace it\n");
        EXPECT_EQ(readBytes(dir.file("old")), "old");

        const Result replaced = run(dir.file(name), {"--force"});
        EXPECT_EQ(replaced.status, 0) << replaced.err;
        EXPECT_EQ(readBytes(dir.file("old")), readBytes(dir.file("reference")));
        struct stat st;
        ASSERT_EQ(lstat(dir.file("old").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0640u);
        ASSERT_EQ(lstat(dir.file("link").c_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, BwlWrite,
    testing::Values(WriteCase{"Export", {"export", "ok.bwl", "-o", "OUTPUT"}},
                    WriteCase{"Import", {"import", "ok.csv", "-o", "OUTPUT"}},
                    WriteCase{"New", {"new", "OUTPUT"}}),
    [](const testing::TestParamInfo<WriteCase> &info) { return info.param.name; });

// Standard output that takes nothing, as a full disk or a closed pipe would.
class RefusingBuffer : public std::streambuf
{
protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char *, std::streamsize) override { return 0; }
};

// Output that never arrives is a failure: exit status 1 and one line that says so.
TEST(BwlStandardOutput, AFailedWriteIsAnError)
{
    TempDir dir;
    saveLibrary(dir.file("ok.bwl"), {{"apple", "", kApple, 1}});
    const std::vector<std::vector<std::string>> commands = {
        {"info", dir.file("ok.bwl")}, {"export", dir.file("ok.bwl")}, {"--help"}, {"help"},
        {"help", "import"},           {"import", "--help"}};
    for (const auto &args : commands) {
        SCOPED_TRACE(args[0] + (args.size() > 1 ? " " + args[1] : ""));
        RefusingBuffer refusing;
        std::ostream out(&refusing);
        std::ostringstream err;
        EXPECT_EQ(Bwl::run(args, out, err), 1);
        EXPECT_EQ(err.str(), "bwl: standard output: cannot be written\n");
    }
}

} // namespace
