#pragma once

#include <memory>
#include <string>

#include "model/librarybuilder.h"
#include "model/lexicariumdoc.h"
#include "model/worditem.h"

// The benchmarks' library: entries with a word, a transcription of eleven codes, a
// meaning of five GBK characters and a lesson, appended to a library.
inline void addVocabulary(LibraryBuilder library, int entries)
{
    library.reserve(library.size() + size_t(entries));
    for (int i = 0; i < entries; ++i)
        library.add("vocabulary" + std::to_string(i), "v\x45k\x32\x62jUl\x45ri",
                    "\xB4\xCA\xBB\xE3\xA3\xBB\xB4\xCA\xB1\xED", uint16_t(i % 100));
}

// One document of that many entries, made once and shared by the benchmarks of a program.
inline CLexicariumDoc &vocabularyDocument(int entries)
{
    static std::unique_ptr<CLexicariumDoc> doc = [entries] {
        auto d = std::make_unique<CLexicariumDoc>();
        addVocabulary(LibraryBuilder(*d), entries);
        return d;
    }();
    return *doc;
}
