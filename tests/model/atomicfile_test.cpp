// Replacing a file in one step, and what a process killed in the middle of it leaves.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "model/atomicfile.h"
#include "model/wordlib.h"
#include "support/libraryfixture.h"
#include "support/tempdir.h"

namespace {

// Collects the file name of every entry in the directory, so a test can check that nothing but the
// library is left behind, no temporary file included.
std::set<std::string> namesIn(const std::filesystem::path &dir)
{
    std::set<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(dir))
        names.insert(entry.path().filename().string());
    return names;
}

// A library of some 24 MB, so that its save takes long enough to be caught in the middle.
void fillLibrary(CWordLib &lib, char letter)
{
    // 8000 entries of 3000 meaning bytes each come to 24,000,000 bytes of meaning text alone.
    const std::string meaning(3000, letter);
    for (int i = 0; i < 8000; ++i)
        addEntry(lib, "word" + std::to_string(i), "", meaning, 1);
}

// A replacement destroyed without commit() must leave both the content and the directory listing
// as they were, and a committed one must keep the old file's permission bits.
TEST(FileReplacement, ReplacesTheFileOnlyOnCommitAndKeepsItsMode)
{
    TempDir dir;
    const std::string path = dir.file("lib.bwl");
    writeBytes(path, "old");
    chmod(path.c_str(), 0640);
    {
        FileReplacement abandoned(path);
        ASSERT_EQ(abandoned.open(), 0);
        ASSERT_EQ(writeAll(abandoned.fd(), "never"), 0);
    }
    EXPECT_EQ(readBytes(path), "old");
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"lib.bwl"});

    FileReplacement replacement(path);
    ASSERT_EQ(replacement.open(), 0);
    ASSERT_EQ(writeAll(replacement.fd(), "new"), 0);
    // Before commit() the path still reads the old bytes, so the written data lives elsewhere
    // until then.
    EXPECT_EQ(readBytes(path), "old");
    ASSERT_EQ(replacement.commit(), 0);
    EXPECT_EQ(readBytes(path), "new");
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
    // file-type bits of st_mode.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"lib.bwl"});
}

TEST(FileReplacement, MakesANewFile)
{
    TempDir dir;
    // The target does not exist beforehand, and the pieces are joined in order: "ab" then "cd"
    // gives "abcd".
    ASSERT_EQ(writeFileAtomically(dir.file("new.bwl"), {"ab", "cd"}), 0);
    EXPECT_EQ(readBytes(dir.file("new.bwl")), "abcd");
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"new.bwl"});
}

// SetUp skips the whole fixture unless open() gives a file with no name, because only then can a
// kill leave no temporary file. It saves an old library filled with 'o' at the path, and an
// equally sized library filled with 'n' in a second directory, so the exact bytes of a finished
// new save are known beforehand.
class KilledSave : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FileReplacement probe(dir.file("probe"));
        ASSERT_EQ(probe.open(), 0);
        if (!probe.isUnnamed())
            GTEST_SKIP() << "this file system has no nameless files; a killed save leaves its temporary file";
        CWordLib old;
        old.Reset();
        fillLibrary(old, 'o');
        old.SetPathName(path);
        ASSERT_GT(old.Save(), 0);
        oldBytes = readBytes(path);
        // This directory is removed when SetUp returns, so the bytes of the new library are copied
        // out first.
        TempDir other;
        CWordLib fresh;
        fresh.Reset();
        fillLibrary(fresh, 'n');
        fresh.SetPathName(other.file("lib.bwl"));
        ASSERT_GT(fresh.Save(), 0);
        newBytes = readBytes(other.file("lib.bwl"));
    }

    // What a kill left: only the library, as it was or as it was to be.
    void expectOnlyTheLibrary(bool mayBeNew)
    {
        // Exactly one name may remain, and its content must match the old bytes, or the new bytes
        // when mayBeNew is set.
        EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"lib.bwl"});
        const std::string bytes = readBytes(path);
        EXPECT_TRUE(bytes == oldBytes || (mayBeNew && bytes == newBytes)) << "the library is damaged";
    }

    TempDir dir;
    const std::string path = dir.file("lib.bwl");
    std::string oldBytes, newBytes;
};

// The child stops at a known step of the replacement and is killed there.
TEST_F(KilledSave, AtEachStepOfTheWriteLeavesTheOldLibraryAlone)
{
    // The child writes nothing, half or all of the new bytes but never commits, so in every case
    // only the old library may remain.
    for (size_t written : {size_t(0), newBytes.size() / 2, newBytes.size()}) {
        SCOPED_TRACE(written);
        // The child sends one byte once its writes are done, and the parent's blocking read waits
        // for it, so the kill lands after that step.
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            FileReplacement file(path);
            if (file.open() != 0 || writeAll(file.fd(), std::string_view(newBytes).substr(0, written)) != 0)
                _exit(1);
            (void)!write(ready[1], "x", 1);
            // The child waits here with the replacement still open until SIGKILL ends it.
            pause();
            _exit(0);
        }
        // The parent closes its own write end so that a child which exits early without writing
        // makes read() return 0 rather than block forever.
        close(ready[1]);
        char byte;
        ASSERT_EQ(read(ready[0], &byte, 1), 1);
        close(ready[0]);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // A child that failed open() or writeAll() ends through _exit(1) instead of a signal, and
        // this assertion catches that.
        ASSERT_TRUE(WIFSIGNALED(status));
        expectOnlyTheLibrary(false);
    }
}

// The child saves the library again and again and is killed at moments spread over a save.
TEST_F(KilledSave, AnywhereInASaveLeavesTheOldOrTheNewLibrary)
{
    // The delays spread the kill over the early part of the repeated saves.
    for (int delayMs : {0, 2, 5, 10, 20, 40, 80}) {
        SCOPED_TRACE(delayMs);
        // A save the previous child finished may have replaced the library, so each round starts
        // again from the old bytes.
        writeBytes(path, oldBytes);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            CWordLib lib;
            lib.Reset();
            fillLibrary(lib, 'n');
            lib.SetPathName(path);
            // The child saves without end and stops only when it is killed.
            for (;;)
                lib.Save();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        expectOnlyTheLibrary(true);
    }
}

} // namespace
