// Saving and loading whole libraries, what Save refuses, and how it replaces files.
#include <gtest/gtest.h>

#include <csignal>
#include <numeric>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "model/libraryeditor.h"
#include "support/libraryfiletest.h"

namespace {

// GBK double-byte characters, including trail bytes that look like ASCII letters.
std::string randomText(std::mt19937 &rng, int maxChars)
{
    // Each text has 0 to maxChars characters, each character chosen from three kinds: one kind is
    // a single ASCII byte, and the other two are double-byte pairs.
    std::uniform_int_distribution<int> length(0, maxChars);
    std::uniform_int_distribution<int> kind(0, 2);
    std::uniform_int_distribution<int> lead(0x81, 0xFE);
    std::uniform_int_distribution<int> trail(0x40, 0xFE);
    std::uniform_int_distribution<int> ascii(0x20, 0x7E);
    std::string out;
    for (int i = length(rng); i > 0; --i) {
        if (kind(rng) == 0) {
            int c;
            // '$' is the only printable ASCII byte left out, because Save refuses any text that
            // holds it.
            do c = ascii(rng); while (c == '$');
            out += char(c);
        } else {
            int t;
            // Trail bytes run from 0x40 to 0xFE without 0x7F, so they can equal ASCII letters such
            // as W or L but can never be '$', which is 0x24.
            do t = trail(rng); while (t == 0x7F);
            out += char(lead(rng));
            out += char(t);
        }
    }
    return out;
}

uint16_t randomLesson(std::mt19937 &rng)
{
    std::uniform_int_distribution<int> any(0, 65535);
    uint16_t lesson;
    // Draws again until lessonIsStorable accepts the value, because Save refuses the other
    // lessons.
    do lesson = uint16_t(any(rng)); while (!EntryStream::lessonIsStorable(lesson));
    return lesson;
}

class WordLibSave : public LibraryFileTest
{
protected:
    std::vector<std::string> filesInDir() const
    {
        std::vector<std::string> names;
        for (const auto &entry : std::filesystem::directory_iterator(dir.path()))
            names.push_back(entry.path().filename().string());
        // Sorting makes comparisons independent of the order the directory happens to list files
        // in.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(WordLibSave, RandomLibrariesRoundTrip)
{
    // A fixed seed makes every run build the same 30 libraries, so a failing round can be
    // repeated.
    std::mt19937 rng(20261212);
    for (int round = 0; round < 30; ++round) {
        lib.Reset();
        // The path is set again after Reset, so each round saves to the fixture's file.
        lib.SetPathName(path);
        std::uniform_int_distribution<int> count(0, 300);
        for (int i = count(rng); i > 0; --i) {
            std::string word = randomText(rng, 12);
            // randomText can return an empty string, and a word of at least one byte keeps every
            // entry.
            if (word.empty())
                word = "w";
            addEntry(lib, word, randomText(rng, 8), randomText(rng, 40), randomLesson(rng));
        }
        // Every third round writes a plain stream, and the others keep the default scrambled one.
        if (round % 3 == 0)
            CWordLibFileHeader::SetText(LibraryBuilder(lib).header().m_szEncrypt, "NONE");
        ASSERT_EQ(lib.Save(), int(lib.entries().size()));
        EXPECT_EQ(reloadDump(), dump(lib)) << "round " << round;
    }
    EXPECT_TRUE(feedback.messages.empty());
}

TEST_F(WordLibSave, ShorterLibraryReplacesTheWholeFile)
{
    for (int i = 0; i < 50; ++i)
        addEntry(lib, "word" + std::to_string(i), "", "", 1);
    ASSERT_EQ(lib.Save(), 50);
    std::vector<int> tail(48);
    std::iota(tail.begin(), tail.end(), 2);
    // Removing indices 2 through 49 leaves only word0 and word1.
    LibraryEditor(lib, [] {}).removeEntries(tail);
    ASSERT_EQ(lib.Save(), 2);
    // The file is exactly header, gap and the new stream, so no bytes of the longer old file
    // survive behind it.
    EXPECT_EQ(readBytes(path).size(), 250u + size_t(lib.header().m_nBodyLength));
    EXPECT_EQ(reloadDump(), "word0|||1\nword1|||1\n");
}

TEST_F(WordLibSave, RefusesWhatTheFileCannotHold)
{
    struct Case { const char *name; std::string word, phonetic, meaning; uint16_t lesson; std::string field; };
    const Case cases[] = {
        {"dollar in word", "US$", "", "", 1, "单词"},
        {"dollar in transcription", "a", "$", "", 1, "音标"},
        {"dollar in meaning", "a", "", "\xC3\xC0\xD4\xAA$", 1, "词义"},
        {"lesson high byte is the mark", "a", "", "", 0x2454, "课号"},
        {"lesson 9216", "a", "", "", 9216, "课号"},
        {"lesson whose high byte reads as a W tag", "a", "", "", 0x5724, "课号"},
        {"lesson whose high byte reads as an L tag", "a", "", "", 0x4C24, "课号"},
    };
    // The old contents must survive every refused save, so Save checks the entries before it
    // touches the file.
    writeBytes(path, "old contents");
    for (const Case &c : cases) {
        lib.Reset();
        lib.SetPathName(path);
        addEntry(lib, "fine", "", "", 1);
        addEntry(lib, c.word, c.phonetic, c.meaning, c.lesson);
        feedback.messages.clear();
        EXPECT_EQ(lib.Save(), -1) << c.name;
        ASSERT_EQ(feedback.messages.size(), 1u) << c.name;
        // The message names the second entry and the field that holds the problem.
        EXPECT_NE(feedback.messages[0].find("第 2 个单词的" + c.field), std::string::npos)
            << feedback.messages[0];
        EXPECT_EQ(readBytes(path), "old contents") << c.name;
    }
}

TEST_F(WordLibSave, LessonsThatOnlyLookLikeTheMarkAreKept)
{
    for (uint16_t lesson : {uint16_t(0x0024), uint16_t(0x4124), uint16_t(0x2424 + 0x0100), uint16_t(65535)}) {
        if (!EntryStream::lessonIsStorable(lesson))
            continue;
        lib.Reset();
        lib.SetPathName(path);
        addEntry(lib, "a", "x", "y", lesson);
        addEntry(lib, "b", "", "", 1);
        ASSERT_EQ(lib.Save(), 2) << lesson;
        EXPECT_EQ(reloadDump(), dump(lib)) << lesson;
    }
    // Every value the check admits must read back; every value it refuses must not.
    for (int value = 0; value <= 65535; ++value) {
        CWordLib probe;
        addEntry(probe, "a", "p", "m", uint16_t(value));
        addEntry(probe, "b", "t", "", 7);
        const std::string stream = EntryStream::build(probe.entries());
        EXPECT_EQ(EntryStream::readsBackAs(stream, probe.entries()),
                  EntryStream::lessonIsStorable(uint16_t(value)))
            << value;
    }
}

TEST_F(WordLibSave, FailedWriteLeavesTheOldFileAlone)
{
    addEntry(lib, "keep", "", "", 1);
    ASSERT_EQ(lib.Save(), 1);
    const std::string before = readBytes(path);
    const auto filesBefore = filesInDir();
    // Two thousand more entries push the stream well past the 4096-byte limit set below.
    for (int i = 0; i < 2000; ++i)
        addEntry(lib, "grow" + std::to_string(i), "", "", 1);

    // A file-size limit makes the write fail part-way, as a full disk would.
    signal(SIGXFSZ, SIG_IGN);
    rlimit old;
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit tight = old;
    tight.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    const int result = lib.Save();
    // The old limit is restored before any assertion, so a failure cannot leave later tests
    // limited.
    setrlimit(RLIMIT_FSIZE, &old);

    EXPECT_EQ(result, -1);
    EXPECT_EQ(readBytes(path), before);
    // An unchanged file list shows no temporary file is left behind after the failed write.
    EXPECT_EQ(filesInDir(), filesBefore);
    ASSERT_EQ(feedback.messages.size(), 1u);
    EXPECT_NE(feedback.messages[0].find(path), std::string::npos);
    EXPECT_EQ(lib.header().m_nWordCount, 1) << "the header still describes the file on disk";
}

TEST_F(WordLibSave, KeepsPermissionsAndWritesThroughLinks)
{
    addEntry(lib, "a", "", "", 1);
    ASSERT_EQ(lib.Save(), 1);
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    const std::string link = dir.file("link.bwl");
    // The link is relative, pointing at words.bwl in the same directory.
    ASSERT_EQ(symlink("words.bwl", link.c_str()), 0);

    lib.SetPathName(link);
    addEntry(lib, "b", "", "", 2);
    ASSERT_EQ(lib.Save(), 2);

    struct stat st;
    ASSERT_EQ(lstat(link.c_str(), &st), 0);
    // Save writes through the link: the link stays a link, and its target keeps mode 0640.
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(reloadDump(), "a|||1\nb|||2\n");
    // Only the link and its target remain, with no temporary file left beside them.
    EXPECT_EQ(filesInDir(), (std::vector<std::string>{"link.bwl", "words.bwl"}));
}

TEST_F(WordLibSave, SavingIntoAMissingFolderFails)
{
    lib.SetPathName(dir.file("no/such/folder.bwl"));
    EXPECT_EQ(lib.Save(), -1);
    ASSERT_EQ(feedback.messages.size(), 1u);
    EXPECT_NE(feedback.messages[0].find("folder.bwl"), std::string::npos);
    // The failure also has to close every wait it opened.
    EXPECT_EQ(feedback.waitDepth, 0);
}

} // namespace
