// The MIME type's magic names the bytes that every library starts with.
#include <gtest/gtest.h>

#include "model/support/libraryfixture.h"
#include "model/support/tempdir.h"
#include "support/mimexml.h"

namespace {

// Returns the bytes that the package file's one magic rule matches, or an empty string if the rule
// is missing or cannot be decoded. EXPECT is used rather than ASSERT because gtest's ASSERT macros
// can only be used in functions that return void.
std::string magicOf(const MimeTypeEntry &entry)
{
    EXPECT_EQ(entry.magic.size(), 1);
    // With no single rule there is nothing to read, so the function gives back an empty string and
    // the caller's size check fails instead.
    if (entry.magic.size() != 1)
        return std::string();
    const MimeTypeEntry::Match &m = entry.magic.first();
    EXPECT_EQ(m.type, QStringLiteral("string"));
    EXPECT_EQ(m.offset, 0);
    // An escape that cannot be decoded gives nullopt, and the raw value is printed with the
    // failure.
    const std::optional<QByteArray> bytes = decodeMagicString(m.value);
    EXPECT_TRUE(bytes.has_value()) << m.value.toStdString();
    return bytes ? bytes->toStdString() : std::string();
}

TEST(MimeMagic, EveryFreshlyWrittenLibraryStartsWithTheMagicBytes)
{
    // The path macro names the package file, so the test reads the magic from the same file that
    // is installed.
    const std::string magic = magicOf(readMimeXml(QStringLiteral(LEXICARIUM_MIME_XML)));
    // The whole format tag, so that no other file is taken for a library by chance.
    ASSERT_EQ(magic.size(), sizeof(CWordLibFileHeader::m_szFormat) - 1);

    // Each case shapes a reset library differently before it is saved, so the magic has to be
    // there whatever the content and header fields are.
    struct Case { const char *what; void (*shape)(CWordLib &); };
    const Case cases[] = {
        {"new and empty", [](CWordLib &) {}},
        {"with entries and header fields of its own", [](CWordLib &lib) {
             addEntry(lib, "welcome", "5welkEm", "\xBB\xB6\xD3\xAD", 3);
             addEntry(lib, "apple", "5Apl", "\xC6\xBB\xB9\xFB", 12);
             CWordLibFileHeader::SetText(LibraryBuilder(lib).header().m_szName, "Book one");
             CWordLibFileHeader::SetText(LibraryBuilder(lib).header().m_szAuthor, "vador");
         }},
        {"not locked, version 2", [](CWordLib &lib) {
             CWordLibFileHeader::SetText(LibraryBuilder(lib).header().m_szEncrypt, "");
             LibraryBuilder(lib).header().m_nVersion = 2;
             addEntry(lib, "zebra", "", "", 1);
         }},
    };
    TempDir dir;
    for (const Case &c : cases) {
        CWordLib lib;
        lib.Reset();
        c.shape(lib);
        // Every case saves to the same path and overwrites the file of the case before it.
        lib.SetPathName(dir.file("lib.bwl"));
        // Only a negative result from Save is taken as a failure here.
        ASSERT_GE(lib.Save(), 0) << c.what;
        // Only the first magic.size() bytes are compared; the rest of the file is free.
        EXPECT_EQ(readBytes(dir.file("lib.bwl")).substr(0, magic.size()), magic) << c.what;
    }
}

} // namespace
