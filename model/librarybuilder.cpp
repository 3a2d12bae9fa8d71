/*
 * Appends entries to a library's list and hands out its header directly, without going through the
 * editor. So no observer hears of these changes and no undo step records them. The document
 * constructor reaches the document's library through the friendship that CLexicariumDoc grants.
 */
#include "model/librarybuilder.h"

#include <iterator>

#include "model/lexicariumdoc.h"
#include "model/worditem.h"
#include "model/wordlib.h"

LibraryBuilder::LibraryBuilder(CWordLib &library) : m_library(library) {}

LibraryBuilder::LibraryBuilder(CLexicariumDoc &document) : m_library(document.m_wordLib) {}

LibraryBuilder &LibraryBuilder::add(std::string_view word, std::string_view phonetic,
                                    std::string_view meaning, uint16_t lesson)
{
    auto item = std::make_unique<CWordItem>();
    item->SetItem(word, phonetic, meaning, lesson);
    return add(std::move(item));
}

LibraryBuilder &LibraryBuilder::add(std::unique_ptr<CWordItem> item)
{
    m_library.m_wordList.push_back(std::move(item));
    return *this;
}

LibraryBuilder &LibraryBuilder::add(EntryStream::WordList entries)
{
    auto &list = m_library.m_wordList;
    // An empty list takes the incoming vector whole, capacity included, instead of moving each
    // pointer across.
    if (list.empty()) {
        list = std::move(entries);
        return *this;
    }
    list.reserve(list.size() + entries.size());
    std::move(entries.begin(), entries.end(), std::back_inserter(list));
    return *this;
}

void LibraryBuilder::reserve(size_t count)
{
    m_library.m_wordList.reserve(count);
}

CWordLibFileHeader &LibraryBuilder::header()
{
    return m_library.m_header;
}

CWordItem &LibraryBuilder::entry(size_t index)
{
    // at() throws std::out_of_range for an index past the end instead of dereferencing a bad slot.
    return *m_library.m_wordList.at(index);
}

size_t LibraryBuilder::size() const
{
    return m_library.m_wordList.size();
}
