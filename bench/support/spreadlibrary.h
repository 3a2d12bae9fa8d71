#pragma once

#include <memory>
#include <string>

#include "model/librarybuilder.h"
#include "model/worditem.h"

// Entries for the tree's benchmarks: words of 4 to 11 bytes spread over every letter
// group, mostly letters, some digits and Chinese words, so that every group of the tree
// gets nodes.
inline std::string spreadWord(int i)
{
    switch (i % 29) {
    case 27: return std::to_string(i);
    case 28: return "\xB4\xCA" + std::to_string(i);   // 词
    default: return std::string(1, char('a' + (i * 7) % 26)) + "ord" + std::to_string(i);
    }
}

// Appends that many entries to a library.
inline void fillSpread(LibraryBuilder library, int entries)
{
    library.reserve(library.size() + size_t(entries));
    for (int i = 0; i < entries; ++i)
        library.add(spreadWord(i), "v\x45k\x32\x62jUl\x45ri", "\xB4\xCA\xBB\xE3", uint16_t(i % 100 + 1));
}
