#include "model/libraryeditor.h"

#include <algorithm>

#include "model/gbktext.h"
#include "model/libraryobserver.h"
#include "model/wordlib.h"
#include "model/wordlibfileheader.h"
#include "model/worditem.h"

namespace {

bool isStorable(const CWordItem &item)
{
    return !EntryStream::findUnstorableField(item, nullptr);
}

LibraryEditor::Result unstorable(const CWordItem &item)
{
    EntryStream::Field field = EntryStream::Field::Word;
    EntryStream::findUnstorableField(item, &field);
    return field == EntryStream::Field::Lesson ? LibraryEditor::Result::LessonNotStorable
                                               : LibraryEditor::Result::TextNotStorable;
}

} // namespace

LibraryEditor::LibraryEditor(CWordLib &library, std::function<void()> markModified)
    : m_library(library), m_markModified(std::move(markModified))
{
}

void LibraryEditor::addObserver(LibraryObserver *observer)
{
    m_observers.push_back(observer);
}

void LibraryEditor::removeObserver(LibraryObserver *observer)
{
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer),
                      m_observers.end());
}

LibraryEditor::Operation::Operation(LibraryEditor &editor) : m_editor(editor)
{
    if (m_editor.m_nOperationDepth++ == 0)
        m_editor.notify([](LibraryObserver &o) { o.operationAboutToBegin(); });
}

LibraryEditor::Operation::~Operation()
{
    if (--m_editor.m_nOperationDepth == 0)
        m_editor.notify([](LibraryObserver &o) { o.operationEnded(); });
}

template <class Call>
void LibraryEditor::notify(Call call)
{
    // An observer may stop observing while it is told.
    for (LibraryObserver *observer : std::vector<LibraryObserver *>(m_observers))
        call(*observer);
}

CWordItem *LibraryEditor::entryAt(int position) const
{
    const auto &list = m_library.m_wordList;
    return position >= 0 && size_t(position) < list.size() ? list[size_t(position)].get() : nullptr;
}

bool LibraryEditor::changesGroup(std::string_view oldWord, std::string_view newWord)
{
    const auto key = [](std::string_view word) { return word.empty() ? std::string_view("1") : word.substr(0, 1); };
    return !GbkText::equalsIgnoringCase(key(oldWord), key(newWord));
}

LibraryEditor::Result LibraryEditor::insertEntries(int position, Entries entries)
{
    const Operation operation(*this);
    if (entries.empty())
        return Result::Unchanged;
    for (const auto &item : entries) {
        if (!isStorable(*item))
            return unstorable(*item);
    }
    auto &list = m_library.m_wordList;
    const int first = std::clamp(position, 0, int(list.size()));
    const bool anyWord = std::any_of(entries.begin(), entries.end(),
                                     [](const auto &item) { return !item->word().empty(); });
    const int count = int(entries.size());
    list.insert(list.begin() + first, std::make_move_iterator(entries.begin()),
                std::make_move_iterator(entries.end()));
    if (anyWord)
        m_markModified();
    notify([&](LibraryObserver &o) { o.entriesInserted(first, count); });
    return Result::Changed;
}

void LibraryEditor::insertBlankEntry(int position)
{
    const Operation operation(*this);
    const auto &list = m_library.m_wordList;
    position = std::clamp(position, 0, int(list.size()));
    Entries entries;
    entries.push_back(std::make_unique<CWordItem>());
    entries.back()->SetLesson(position > 0 ? list[size_t(position - 1)]->GetLesson() : 1);
    insertEntries(position, std::move(entries));
}

int LibraryEditor::removeEntries(std::vector<int> positions)
{
    const Operation operation(*this);
    auto &list = m_library.m_wordList;
    positions.erase(std::remove_if(positions.begin(), positions.end(),
                                   [&](int p) { return p < 0 || size_t(p) >= list.size(); }),
                    positions.end());
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    if (positions.empty())
        return 0;
    notify([&](LibraryObserver &o) { o.entriesAboutToBeRemoved(positions); });
    // One pass over the list: erasing entry by entry would move the tail once per entry.
    std::vector<bool> doomed(list.size(), false);
    for (int p : positions)
        doomed[size_t(p)] = true;
    size_t next = 0;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto &) { return doomed[next++]; }),
               list.end());
    m_markModified();
    notify([&](LibraryObserver &o) { o.entriesRemoved(positions); });
    return int(positions.size());
}

LibraryEditor::Result LibraryEditor::setText(int position, EntryStream::Field field,
                                             const std::string &text)
{
    const Operation operation(*this);
    CWordItem *item = entryAt(position);
    if (!item || field == EntryStream::Field::Lesson)
        return Result::Unchanged;
    if (!EntryStream::textIsStorable(text))
        return Result::TextNotStorable;
    if (field == EntryStream::Field::Word)
        return storeWord(position, text);
    const std::string_view old = field == EntryStream::Field::Phonetic ? item->phonetic() : item->meaning();
    if (text == old)
        return Result::Unchanged;
    notify([&](LibraryObserver &o) { o.entryAboutToChange(position); });
    if (field == EntryStream::Field::Phonetic)
        item->SetPhonetic(text);
    else
        item->SetMeaning(text);
    m_markModified();
    notify([&](LibraryObserver &o) { o.entryChanged(position); });
    return Result::Changed;
}

// A word whose first letter moves the entry to another group is reported before and after
// the change, so that whoever files entries by that letter can find the old place.
void LibraryEditor::changeEntry(int position, std::string_view newWord, const std::function<void()> &change)
{
    const bool refile = changesGroup(entryAt(position)->word(), newWord);
    notify([&](LibraryObserver &o) { o.entryAboutToChange(position); });
    if (refile)
        notify([&](LibraryObserver &o) { o.entryAboutToBeRefiled(position); });
    change();
    if (refile)
        notify([&](LibraryObserver &o) { o.entryRefiled(position); });
    m_markModified();
    notify([&](LibraryObserver &o) { o.entryChanged(position); });
}

LibraryEditor::Result LibraryEditor::storeWord(int position, const std::string &word)
{
    CWordItem *item = entryAt(position);
    if (word == item->word())
        return Result::Unchanged;
    changeEntry(position, word, [&] { item->SetWord(word); });
    return Result::Changed;
}

LibraryEditor::Result LibraryEditor::setLesson(int position, uint16_t lesson)
{
    const Operation operation(*this);
    CWordItem *item = entryAt(position);
    if (!item)
        return Result::Unchanged;
    if (!EntryStream::lessonIsStorable(lesson))
        return Result::LessonNotStorable;
    if (lesson == item->GetLesson())
        return Result::Unchanged;
    notify([&](LibraryObserver &o) { o.entryAboutToChange(position); });
    item->SetLesson(lesson);
    m_markModified();
    notify([&](LibraryObserver &o) { o.entryChanged(position); });
    return Result::Changed;
}

LibraryEditor::Result LibraryEditor::setEntry(int position, const CWordItem &values)
{
    const Operation operation(*this);
    CWordItem *item = entryAt(position);
    if (!item)
        return Result::Unchanged;
    if (!isStorable(values))
        return unstorable(values);
    if (values.word() == item->word() && values.phonetic() == item->phonetic()
        && values.meaning() == item->meaning() && values.GetLesson() == item->GetLesson())
        return Result::Unchanged;
    changeEntry(position, values.word(),
                [&] { item->SetItem(values.word(), values.phonetic(), values.meaning(), values.GetLesson()); });
    return Result::Changed;
}

void LibraryEditor::setHeader(const CWordLibFileHeader &header)
{
    const Operation operation(*this);
    CWordLibFileHeader &h = m_library.m_header;
    const bool nameChanged = !GbkText::equalsIgnoringCase(h.m_szName, header.m_szName);
    // The counts belong to the file as last read or written, the extra bytes to whoever
    // wrote them; only the descriptive fields are the user's to change.
    CWordLibFileHeader next = header;
    next.m_nWordCount = h.m_nWordCount;
    next.m_nBodyLength = h.m_nBodyLength;
    std::copy(std::begin(h.m_szExtra), std::end(h.m_szExtra), next.m_szExtra);
    h = next;
    m_markModified();
    notify([&](LibraryObserver &o) { o.headerChanged(nameChanged); });
}
