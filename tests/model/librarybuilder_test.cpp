// A library made with the builder is a library like any other: every header field it sets,
// the format tags included, and its entries reach the file and come back unchanged.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "model/librarybuilder.h"
#include "model/worditem.h"
#include "support/libraryfiletest.h"

namespace {

// Binary mode keeps every byte as stored, so the two saved files at the end can be compared
// exactly.
std::string fileBytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class LibraryBuilderTest : public LibraryFileTest {};

TEST_F(LibraryBuilderTest, EveryHeaderFieldAndEachEntryGoesToTheFileAndComesBack)
{
    // The builder fills the fixture's lib, which SetUp bound to path, so lib.Save() below writes
    // exactly what is built here.
    LibraryBuilder builder(lib);
    CWordLibFileHeader &h = builder.header();
    CWordLibFileHeader::SetText(h.m_szFormat, "BINARY");
    h.m_nVersion = 2;
    CWordLibFileHeader::SetText(h.m_szEncrypt, "LOCKED");
    CWordLibFileHeader::SetText(h.m_szCategory, "\xD3\xA2\xD3\xEF");   // 英语
    CWordLibFileHeader::SetText(h.m_szName, "Book one");
    CWordLibFileHeader::SetText(h.m_szAuthor, "vador");
    CWordLibFileHeader::SetText(h.m_szEmail, "v@example.org");
    CWordLibFileHeader::SetText(h.m_szWebsite, "example.org");
    CWordLibFileHeader::SetText(h.m_szPassword, "secret");
    std::memcpy(h.m_szExtra, "x\0y", 3);
    // add returns the builder, so the calls chain; the second entry is empty in every field, and
    // the third carries the top of the 16-bit lesson range.
    builder.add("apple", "5Apl", "n. \xC6\xBB\xB9\xFB", 1)
        .add("", "", "", 0)
        .add("zebra", "", "", 65535);
    // Entries without a word are dropped at save, so giving the empty entry a word here keeps both
    // Save and the reload at 3.
    builder.entry(1).SetItem("bee", "bi:", "", 7);
    EXPECT_EQ(builder.size(), 3u);
    ASSERT_EQ(lib.Save(), 3);

    CWordLib again;
    ASSERT_EQ(reload(again), 3);
    EXPECT_EQ(dump(again), "apple|5Apl|n. \xC6\xBB\xB9\xFB|1\nbee|bi:||7\nzebra|||65535\n");
    const CWordLibFileHeader &r = again.header();
    EXPECT_STREQ(r.m_szFormat, "BINARY");
    EXPECT_EQ(r.m_nVersion, 2);
    EXPECT_STREQ(r.m_szEncrypt, "LOCKED");
    EXPECT_STREQ(r.m_szCategory, "\xD3\xA2\xD3\xEF");
    EXPECT_STREQ(r.m_szName, "Book one");
    EXPECT_STREQ(r.m_szAuthor, "vador");
    EXPECT_STREQ(r.m_szEmail, "v@example.org");
    EXPECT_STREQ(r.m_szWebsite, "example.org");
    EXPECT_STREQ(r.m_szPassword, "secret");
    EXPECT_EQ(std::string(r.m_szExtra, 3), std::string("x\0y", 3));
    // The count was never set by the test; after the round trip it matches the three entries
    // saved.
    EXPECT_EQ(r.m_nWordCount, 3);

    // Written again from what was read, the file is the same to the byte.
    const std::string first = fileBytes(path);
    // Saving what was read under a second name and matching it byte for byte shows that nothing
    // read back is lost or rebuilt differently, the extra bytes included.
    again.SetPathName(dir.file("again.bwl"));
    ASSERT_EQ(again.Save(), 3);
    EXPECT_EQ(fileBytes(dir.file("again.bwl")), first);
}

TEST_F(LibraryBuilderTest, AddsAListAfterWhatIsThere)
{
    LibraryBuilder builder(lib);
    // A bare word given to add comes back with lesson 1, while the list items below, built with
    // SetWord only, keep lesson 0; the list goes after "one", in its own order.
    builder.add("one");
    EntryStream::WordList more;
    for (const char *w : {"two", "three"}) {
        more.push_back(std::make_unique<CWordItem>());
        more.back()->SetWord(w);
    }
    builder.add(std::move(more));
    EXPECT_EQ(dump(lib), "one|||1\ntwo|||0\nthree|||0\n");
}

} // namespace
