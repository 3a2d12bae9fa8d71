// The .bwl layout, byte for byte, and what the reader makes of damaged files.
#include <gtest/gtest.h>

#include <functional>

#include "support/libraryfiletest.h"

namespace {

// Appends each value as one char, so values from 0x80 to 0xFF become single high bytes and zeros
// stay inside the string, which a string literal would cut short.
std::string bytes(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values)
        out += char(v);
    return out;
}

// Uses the lib, path, feedback, reload, dump, readBytes, writeBytes and plainHeader members it
// inherits from LibraryFileTest; writeFile below lets a case put any header and stream on disk
// without going through Save.
class WordLibFormat : public LibraryFileTest
{
protected:
    // A file made of the given header and a plain or scrambled stream, as written by hand.
    void writeFile(CWordLibFileHeader header, const std::string &stream)
    {
        // A throwaway library encodes the header, so the block is laid out and scrambled exactly
        // as Save does it, while the stream stays exactly as the caller gave it.
        CWordLib maker;
        LibraryBuilder(maker).header() = header;
        uint8_t block[CWordLibFileHeader::kBlockSize];
        maker.WriteHeader(block);
        // The 34 zero bytes fill the gap that Save leaves after the header block, so the stream
        // starts at offset 250, where the readers look for it.
        writeBytes(path, std::string(reinterpret_cast<char *>(block), sizeof block)
                       + std::string(34, '\0') + stream);
    }

};

TEST_F(WordLibFormat, NewLibraryIs252BytesWithTheDefaultHeader)
{
    // Save returns the number of entries written: 0 here, -1 on failure.
    ASSERT_EQ(lib.Save(), 0);
    const std::string file = readBytes(path);
    // 252 bytes are the header block, the 34-byte gap and a two-byte stream holding only the end
    // mark.
    ASSERT_EQ(file.size(), 252u);
    EXPECT_EQ(file.substr(216, 34), std::string(34, '\0'));
    // The empty stream is still scrambled: compared with the plain end mark 0x24 0x24 shown
    // further down, only the second byte differs, by 1.
    EXPECT_EQ(file.substr(250), bytes({0x24, 0x25}));

    const std::string header = plainHeader(file);
    // Compares the first 17 unscrambled header bytes with a fixed byte string; byte 6 is the
    // version, as a later check reads it.
    EXPECT_EQ(header.substr(0, 17), bytes({0x42, 0x49, 0x4E, 0x41, 0x52, 0x59, 0x01, 0x4C, 0x4F,
                                           0x43, 0x4B, 0x45, 0x44, 0, 0, 0, 0}));
    // Text fields are fixed 40-byte slots padded with zeros, so a shorter default text still fills
    // its whole slot.
    EXPECT_EQ(header.substr(17, 40), "\xD3\xC3\xBB\xA7\xB4\xCA\xBF\xE2" + std::string(32, '\0'));
    EXPECT_EQ(header.substr(57, 40),
              "\xD0\xC2\xBD\xA8\xD3\xC3\xBB\xA7\xB4\xCA\xBF\xE2" + std::string(28, '\0'));
    // Holds 2 in little-endian order, the length of the two-byte stream.
    EXPECT_EQ(header.substr(193, 4), bytes({2, 0, 0, 0}));
    // The 16 reserved bytes at the end of the block are zero before scrambling, which the key
    // check below depends on.
    EXPECT_EQ(header.substr(200), std::string(16, '\0'));
    EXPECT_TRUE(feedback.messages.empty());
}

TEST_F(WordLibFormat, HeaderKeyIsSevenLettersRepeatingOverTheBlock)
{
    ASSERT_EQ(lib.Save(), 0);
    const std::string file = readBytes(path);
    // The reserved bytes are zero before scrambling, so they show the key: K[j mod 7] xor j.
    for (size_t j = 200; j < 216; ++j) {
        // A reserved byte in the file is zero xor key xor offset, so xoring with the offset leaves
        // the key letter.
        const char k = char(uint8_t(file[j]) ^ uint8_t(j));
        EXPECT_TRUE((k >= 'A' && k <= 'Z') || (k >= 'a' && k <= 'z')) << j;
        // Starting at 207 keeps j - 7 inside the reserved bytes, and each match with the byte
        // seven places back shows the key repeats every seven.
        if (j >= 207) {
            EXPECT_EQ(k, char(uint8_t(file[j - 7]) ^ uint8_t(j - 7))) << j;
        }
    }
}

TEST_F(WordLibFormat, OneEntryStreamPlainAndScrambled)
{
    // The same layout as the hand-written streams below: "$W" and the word, "$L" and two lesson
    // bytes, low byte first, then "$$".
    const std::string plain = bytes({0x24, 0x57, 0x67, 0x6F, 0x24, 0x4C, 0x01, 0x00, 0x24, 0x24});
    addEntry(lib, "go", "", "", 1);
    ASSERT_EQ(lib.Save(), 1);
    // Each byte here equals the plain byte xor (its offset xor 1), and 1 is the word count; at
    // offset 2, for example, 0x67 xor (2 xor 1) gives 0x64.
    EXPECT_EQ(readBytes(path).substr(250),
              bytes({0x25, 0x57, 0x64, 0x6D, 0x21, 0x48, 0x06, 0x06, 0x2D, 0x2C}));
    EXPECT_EQ(lib.header().m_nWordCount, 1);
    EXPECT_EQ(lib.header().m_nBodyLength, 10);

    // Once the encrypt text is changed from its default, Save writes the stream unscrambled. The
    // reader keeps that text, and a second save from the reloaded library stays plain.
    CWordLibFileHeader::SetText(LibraryBuilder(lib).header().m_szEncrypt, "OPENED");
    ASSERT_EQ(lib.Save(), 1);
    EXPECT_EQ(readBytes(path).substr(250), plain);

    CWordLib again;
    ASSERT_EQ(reload(again), 1);
    EXPECT_STREQ(again.header().m_szEncrypt, "OPENED");
    // dump lists each entry as word|transcription|meaning|lesson on its own line.
    EXPECT_EQ(dump(again), "go|||1\n");
    ASSERT_EQ(again.Save(), 1);
    EXPECT_EQ(readBytes(path).substr(250), plain);
}

TEST_F(WordLibFormat, FieldsAndVersionSurviveSaving)
{
    addEntry(lib, "apple", "5Apl", "\xC6\xBB\xB9\xFB", 3);
    addEntry(lib, "be", "", "", 0x1234);
    LibraryBuilder(lib).header().m_nVersion = 2;
    // Ten characters fill the slot, so reading back must not depend on a terminating zero inside
    // it.
    CWordLibFileHeader::SetText(LibraryBuilder(lib).header().m_szAuthor, "0123456789");    // full width
    // memcpy keeps the zero inside the extra bytes, which SetText would stop at.
    std::memcpy(LibraryBuilder(lib).header().m_szExtra, "x\0y", 3);
    CWordLibFileHeader::SetText(LibraryBuilder(lib).header().m_szEncrypt, "PLAIN!");
    ASSERT_EQ(lib.Save(), 2);
    // Empty fields are left out, as "be" with no $T or $C shows, and lesson 0x1234 is stored as
    // 0x34 then 0x12.
    EXPECT_EQ(readBytes(path).substr(250),
              "$Wapple$T5Apl$C\xC6\xBB\xB9\xFB$L" + bytes({3, 0}) + "$Wbe$L" + bytes({0x34, 0x12})
                  + "$$");

    CWordLib again;
    ASSERT_EQ(reload(again), 2);
    EXPECT_EQ(again.header().m_nVersion, 2);
    EXPECT_STREQ(again.header().m_szAuthor, "0123456789");
    EXPECT_EQ(std::string(again.header().m_szExtra, 3), std::string("x\0y", 3));
    EXPECT_EQ(dump(again), dump(lib));
    ASSERT_EQ(again.Save(), 2);
    // Version 2 reaches the unscrambled header again after a load and a second save.
    EXPECT_EQ(plainHeader(readBytes(path))[6], 2);
}

TEST_F(WordLibFormat, RejectsWrongFormatOrVersion)
{
    struct Case { const char *format; uint8_t version; const char *message; };
    const Case cases[] = {
        {"binary", 1, "文件类型不匹配！"},
        {"BINAR", 1, "文件类型不匹配！"},
        {"BINARY", 0, "文件版本号不匹配！"},
        {"BINARY", 3, "文件版本号不匹配！"},
    };
    for (const Case &c : cases) {
        CWordLibFileHeader header;
        header.SetDefaults();
        CWordLibFileHeader::SetText(header.m_szFormat, c.format);
        header.m_nVersion = c.version;
        // The length matches the two-byte stream, so only the format or the version can cause the
        // rejection.
        header.m_nBodyLength = 2;
        // The scrambled end mark of an empty library, as the first check showed.
        writeFile(header, bytes({0x24, 0x25}));
        // feedback collects across loads, so it is cleared to count only this case's message.
        feedback.messages.clear();
        CWordLib again;
        EXPECT_EQ(reload(again), -1) << c.format;
        EXPECT_EQ(feedback.messages, std::vector<std::string>{c.message}) << c.format;
        EXPECT_TRUE(again.entries().empty());
        // The messages must not appear while a wait is open, and waitDepth returning to zero shows
        // the rejection closes every wait it opened.
        EXPECT_FALSE(feedback.shownWhileWaiting);
        EXPECT_EQ(feedback.waitDepth, 0);
    }
}

// A stream that does not end in its end mark, or yields nothing though it is longer than
// the mark, is damaged. A wrong length or word count in the header is undone when the
// stream itself shows what it was; otherwise what can be read is kept, with a warning.
TEST_F(WordLibFormat, DamagedStreamsAreReportedAndRecoveredWithoutGuessing)
{
    using State = StreamRecovery::State;
    const std::string lengthError = "文件长度有错！";
    const char *const damaged = "词库文件已损坏";
    const char *const lengthRecovered = "词库文件头中记录的数据长度有错";
    const char *const keyRecovered = "词库文件头中记录的单词数有错";
    struct Case
    {
        const char *name;
        bool locked;
        std::function<void(CWordLibFileHeader &, std::string &body)> damage;
        State state;
        std::vector<const char *> messages;   // each message begins so
        std::string entries;
    };
    // Expected dump of the two entries saved below, for the cases where nothing is lost.
    const std::string both = "one||\xD2\xBB|1\ntwenty|5twenti||2\n";
    const Case cases[] = {
        {"sound", true, [](CWordLibFileHeader &, std::string &) {}, State::Sound, {}, both},
        {"length 0", true, [](CWordLibFileHeader &h, std::string &) { h.m_nBodyLength = 0; },
         State::LengthRecovered, {lengthRecovered}, both},
        {"length 2", true, [](CWordLibFileHeader &h, std::string &) { h.m_nBodyLength = 2; },
         State::LengthRecovered, {lengthRecovered}, both},
        {"length one byte short", false, [](CWordLibFileHeader &h, std::string &) { --h.m_nBodyLength; },
         State::LengthRecovered, {lengthRecovered}, both},
        {"negative length", false, [](CWordLibFileHeader &h, std::string &) { h.m_nBodyLength = -5; },
         State::LengthRecovered, {lengthError.c_str(), lengthRecovered}, both},
        {"most negative length", false, [](CWordLibFileHeader &h, std::string &) { h.m_nBodyLength = INT32_MIN; },
         State::LengthRecovered, {lengthError.c_str(), lengthRecovered}, both},
        {"word count changed", true, [](CWordLibFileHeader &h, std::string &) { h.m_nWordCount = 7; },
         State::KeyRecovered, {keyRecovered}, both},
        {"word count and length changed", true,
         [](CWordLibFileHeader &h, std::string &) { h.m_nWordCount = 300; h.m_nBodyLength = 1; },
         State::KeyRecovered, {keyRecovered}, both},
        {"word count of a plain stream", false, [](CWordLibFileHeader &h, std::string &) { h.m_nWordCount = 9; },
         State::Sound, {}, both},
        {"bytes behind the stream", false, [](CWordLibFileHeader &, std::string &b) { b += "junk"; },
         State::Sound, {}, both},
        {"short length and junk behind", false,
         [](CWordLibFileHeader &h, std::string &b) { h.m_nBodyLength = 2; b += "junk"; },
         State::Damaged, {damaged}, ""},
        {"cut inside the second word", false,
         [](CWordLibFileHeader &, std::string &b) { b.resize(b.find("$Wtwenty") + 5); },
         State::Damaged, {lengthError.c_str(), damaged}, "one||\xD2\xBB|1\n"},
        {"cut inside its transcription", true,
         [](CWordLibFileHeader &, std::string &b) { b.resize(b.find("$Wtwenty") + 12); },
         State::Damaged, {lengthError.c_str(), damaged}, "one||\xD2\xBB|1\ntwenty|||0\n"},
        {"cut after the first byte", false, [](CWordLibFileHeader &, std::string &b) { b.resize(1); },
         State::Damaged, {lengthError.c_str(), damaged}, ""},
        {"no entry before the end mark", false,
         [](CWordLibFileHeader &h, std::string &b) { b = "$Cstray$$"; h.m_nBodyLength = 9; },
         State::Damaged, {damaged}, ""},
        {"a $$ inside is no end", false,
         [](CWordLibFileHeader &h, std::string &b) { b = "$Wa$L" + bytes({0x24, 0x24}) + "$$"; h.m_nBodyLength = 9; },
         State::Sound, {}, "a|||9252\n"},
    };
    addEntry(lib, "one", "", "\xD2\xBB", 1);
    addEntry(lib, "twenty", "5twenti", "", 2);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case saves again, since the previous case's writeFile overwrote the file.
        CWordLibFileHeader::SetText(LibraryBuilder(lib).header().m_szEncrypt, c.locked ? "LOCKED" : "PLAIN!");
        ASSERT_EQ(lib.Save(), 2);
        const std::string file = readBytes(path);
        CWordLib reader;
        // Starts from the saved header, so a case changes only what its damage touches.
        LibraryBuilder(reader).header() = lib.header();
        std::string body = file.substr(250);
        // Scrambling with the same key twice restores the bytes: the stream is unscrambled with
        // the saved word count, damaged, and scrambled again with that count. A case that changes
        // the header's word count therefore leaves a key that no longer matches the stream.
        if (c.locked)
            EntryStream::scramble(body.data(), body.size(), uint8_t(lib.header().m_nWordCount));
        c.damage(LibraryBuilder(reader).header(), body);
        if (c.locked)
            EntryStream::scramble(body.data(), body.size(), uint8_t(lib.header().m_nWordCount));
        writeFile(reader.header(), body);

        feedback.messages.clear();
        // Load returns the number of entries read, which is the number of lines in the expected
        // dump.
        EXPECT_EQ(reload(reader), int(std::count(c.entries.begin(), c.entries.end(), '\n')));
        EXPECT_EQ(dump(reader), c.entries);
        EXPECT_EQ(reader.streamState(), c.state);
        EXPECT_EQ(reader.loadedWithWarning(), !c.messages.empty());
        ASSERT_EQ(feedback.messages.size(), c.messages.size());
        for (size_t i = 0; i < c.messages.size(); ++i)
            EXPECT_EQ(feedback.messages[i].rfind(c.messages[i], 0), 0u) << feedback.messages[i];
        // Even a negative length in the file, INT32_MIN included, leaves a header length of zero
        // or more after loading.
        EXPECT_GE(reader.header().m_nBodyLength, 0);
        EXPECT_FALSE(feedback.shownWhileWaiting);
    }
}

TEST_F(WordLibFormat, AFileShorterThanTheHeaderReadsNothing)
{
    CWordLibFileHeader header;
    header.SetDefaults();
    header.m_nBodyLength = 10;
    // "$Wok$L" plus two lesson bytes and "$$" makes ten bytes, matching the length in the header.
    writeFile(header, "$Wok$L" + bytes({1, 0}) + "$$");
    // Cutting to 100 bytes leaves less than the header block, so no stream is left to read.
    writeBytes(path, readBytes(path).substr(0, 100));
    CWordLib damaged;
    // Unlike a wrong format, a short file loads with 0 entries instead of -1, and reports the
    // length message first.
    EXPECT_EQ(reload(damaged), 0);
    EXPECT_EQ(damaged.streamState(), StreamRecovery::State::Damaged);
    EXPECT_EQ(feedback.messages.front(), "文件长度有错！");
}

TEST_F(WordLibFormat, ReaderQuirks)
{
    const std::string longWord(300, 'w');
    struct Case { const char *name; std::string stream; std::string expected; };
    const Case cases[] = {
        {"long fields are read whole", "$W" + longWord + "$L" + bytes({1, 0}) + "$$",
         longWord + "|||1\n"},
        {"missing lesson reads as 0", "$Wno$Cx$$", "no||x|0\n"},
        {"repeated field overwrites", "$Wa$Cfirst$Csecond$L" + bytes({2, 0}) + "$$", "a||second|2\n"},
        {"fields before any word are skipped", "$Cstray$Wa$L" + bytes({1, 0}) + "$$", "a|||1\n"},
        {"unknown tags are skipped", "$Wa$Xjunk$L" + bytes({5, 0}) + "$$", "a|||5\n"},
        {"bytes after the last mark are dropped", "$Wa$L" + bytes({1, 0}) + "$Wtail", "a|||1\n"},
        {"lesson bytes past the end read as 0", "$Wa$L$", "a|||36\n"},
        {"lone byte", "$", ""},
    };
    for (const Case &c : cases) {
        CWordLibFileHeader header;
        header.SetDefaults();
        CWordLibFileHeader::SetText(header.m_szEncrypt, "PLAIN!");
        // The length always matches the stream, so each case shows only how the entries themselves
        // are parsed.
        header.m_nBodyLength = int32_t(c.stream.size());
        writeFile(header, c.stream);
        EXPECT_EQ(reloadDump(), c.expected) << c.name;
    }
}

// The failure message has to name the file, and it must not appear while a wait is open.
TEST_F(WordLibFormat, MissingFileIsAFileError)
{
    lib.SetPathName(dir.file("absent.bwl"));
    EXPECT_EQ(lib.Load(), -1);
    ASSERT_EQ(feedback.messages.size(), 1u);
    EXPECT_NE(feedback.messages[0].find("absent.bwl"), std::string::npos);
    EXPECT_FALSE(feedback.shownWhileWaiting);
}

} // namespace
