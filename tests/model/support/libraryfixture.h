#pragma once

#include <memory>
#include <string>

#include "model/librarybuilder.h"
#include "model/wordlib.h"
#include "model/worditem.h"

// Appends an entry to a library or to a document's library.
template <class Library>
void addEntry(Library &lib, const std::string &word, const std::string &phonetic,
              const std::string &meaning, uint16_t lesson)
{
    LibraryBuilder(lib).add(word, phonetic, meaning, lesson);
}

// One line per entry, fields separated by "|", for comparing whole libraries at once.
inline std::string dump(const CWordLib &lib)
{
    std::string out;
    for (const auto &item : lib.entries())
        out += item->GetWord() + "|" + item->GetPhonetic() + "|" + item->GetMeaning() + "|"
            + std::to_string(item->GetLesson()) + "\n";
    return out;
}

// The unscrambled 216-byte header block of file bytes.
inline std::string plainHeader(const std::string &fileBytes)
{
    std::string block = fileBytes.substr(0, CWordLibFileHeader::kBlockSize);
    block.resize(CWordLibFileHeader::kBlockSize, '\0');
    CWordLib::ScrambleHeader(reinterpret_cast<uint8_t *>(block.data()));
    return block;
}
