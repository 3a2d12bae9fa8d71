#pragma once

#include <memory>
#include <string>

#include "model/entrystream.h"
#include "model/lexicariumdoc.h"
#include "model/worditem.h"

// The benchmarks' library: entries with a word, a transcription of eleven codes, a
// meaning of five GBK characters and a lesson, appended to list.
inline void addVocabulary(EntryStream::WordList &list, int entries)
{
    list.reserve(list.size() + size_t(entries));
    for (int i = 0; i < entries; ++i) {
        auto item = std::make_unique<CWordItem>();
        item->SetItem("vocabulary" + std::to_string(i), "v\x45k\x32\x62jUl\x45ri",
                      "\xB4\xCA\xBB\xE3\xA3\xBB\xB4\xCA\xB1\xED", uint16_t(i % 100));
        list.push_back(std::move(item));
    }
}

// One document of that many entries, made once and shared by the benchmarks of a program.
inline CLexicariumDoc &vocabularyDocument(int entries)
{
    static std::unique_ptr<CLexicariumDoc> doc = [entries] {
        auto d = std::make_unique<CLexicariumDoc>();
        addVocabulary(d->m_wordLib.m_wordList, entries);
        return d;
    }();
    return *doc;
}
