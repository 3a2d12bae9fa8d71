#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "model/entrystream.h"

class CLexicariumDoc;
class CWordItem;
class CWordLib;
class CWordLibFileHeader;

// Fills a library that nobody shows yet: a library made from another source (an import,
// a generated sample) or by a test. It sets any header field, the format tags included,
// and appends entries without checks and without telling anyone; once views show the
// library, changes go through the library editor instead.
class LibraryBuilder
{
public:
    explicit LibraryBuilder(CWordLib &library);
    // The document's library, before its views are brought up to date with it.
    explicit LibraryBuilder(CLexicariumDoc &document);

    LibraryBuilder &add(std::string_view word, std::string_view phonetic = {},
                        std::string_view meaning = {}, uint16_t lesson = 1);
    LibraryBuilder &add(std::unique_ptr<CWordItem> item);
    // Appends the entries in their order.
    LibraryBuilder &add(EntryStream::WordList entries);
    void reserve(size_t count);

    CWordLibFileHeader &header();
    // An entry already added, to change it in place.
    CWordItem &entry(size_t index);
    size_t size() const;

private:
    CWordLib &m_library;
};
