/*
 * Carries out changes to a library's entries and header. Each editing entry point opens an
 * Operation, refuses texts or lessons that cannot be stored, and records old values in the current
 * undo step. It then tells observers before and after the change and calls the modified callback.
 * Operations nest through a depth counter, so only the outermost one opens and closes an undo
 * command and sends the begin and end notices. Positions are indices into the library's list; bulk
 * inserts and removals rebuild the list in one pass.
 */
#include "model/libraryeditor.h"

#include <algorithm>
#include <cstring>

#include "model/gbktext.h"
#include "model/libraryobserver.h"
#include "model/undohistory.h"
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
    // Word is only a starting value for the lookup. The result tells only a lesson apart from the
    // text fields, so any unstorable word, phonetic or meaning gives TextNotStorable.
    EntryStream::Field field = EntryStream::Field::Word;
    EntryStream::findUnstorableField(item, &field);
    return field == EntryStream::Field::Lesson ? LibraryEditor::Result::LessonNotStorable
                                               : LibraryEditor::Result::TextNotStorable;
}

bool sameHeader(const CWordLibFileHeader &a, const CWordLibFileHeader &b)
{
    // Fixed-size fields are compared byte for byte, so bytes after a terminator count too. Counts
    // and extra bytes are left out because setHeader carries them over from the current header.
    const auto same = [](const auto &x, const auto &y) { return std::memcmp(&x, &y, sizeof x) == 0; };
    return same(a.m_szFormat, b.m_szFormat) && a.m_nVersion == b.m_nVersion
        && same(a.m_szEncrypt, b.m_szEncrypt) && same(a.m_szCategory, b.m_szCategory)
        && same(a.m_szName, b.m_szName) && same(a.m_szAuthor, b.m_szAuthor)
        && same(a.m_szEmail, b.m_szEmail) && same(a.m_szWebsite, b.m_szWebsite)
        && same(a.m_szPassword, b.m_szPassword);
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

LibraryEditor::Operation::Operation(LibraryEditor &editor, const char *stepName) : m_editor(editor)
{
    // Only the outermost Operation begins an undo command and tells observers. Nested ones, such
    // as insertEntries called from insertBlankEntry, join the command already open.
    if (m_editor.m_nOperationDepth++ == 0) {
        if (m_editor.m_history)
            m_editor.m_history->beginCommand();
        m_editor.notify([](LibraryObserver &o) { o.operationAboutToBegin(); });
    }
    // A name is passed at any depth, so the outer Operation of RemoveEmptyWords names the command
    // its nested removeEntries records into.
    if (stepName && m_editor.m_history)
        m_editor.m_history->nameCommand(stepName);
}

// The step is in the history before the observers hear the end, so that what they show
// of it is up to date.
LibraryEditor::Operation::~Operation()
{
    // The destructor also runs when an edit returns early, so the depth always comes back to where
    // it was.
    if (--m_editor.m_nOperationDepth == 0) {
        if (m_editor.m_history)
            m_editor.m_history->endCommand();
        m_editor.notify([](LibraryObserver &o) { o.operationEnded(); });
    }
}

UndoStep *LibraryEditor::recording() const
{
    // Null without a history; every recording call site checks for null and then records nothing.
    return m_history ? m_history->recording() : nullptr;
}

void LibraryEditor::markModified()
{
    // The modified callback runs for every change, recorded or not.
    if (UndoStep *step = recording())
        step->setMarksModified();
    m_markModified();
}

const CWordLibFileHeader &LibraryEditor::currentHeader() const
{
    return m_library.m_header;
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
    // Negative or out-of-range positions give null, which the setters turn into Unchanged.
    return position >= 0 && size_t(position) < list.size() ? list[size_t(position)].get() : nullptr;
}

bool LibraryEditor::changesGroup(std::string_view oldWord, std::string_view newWord)
{
    // The group key is the first byte, with an empty word filed under "1". For example, "apple" to
    // "Avocado" compares "a" with "A" and stays in its group, while "apple" to "" compares "a"
    // with "1" and refiles.
    const auto key = [](std::string_view word) { return word.empty() ? std::string_view("1") : word.substr(0, 1); };
    return !GbkText::equalsIgnoringCase(key(oldWord), key(newWord));
}

LibraryEditor::Result LibraryEditor::insertEntries(int position, Entries entries)
{
    const Operation operation(*this);
    // The Operation is built before this check, so even a refused insert opens and closes a
    // command with nothing recorded in it.
    if (entries.empty())
        return Result::Unchanged;
    // Every entry is checked before any is moved, so a refused batch leaves the list as it was.
    for (const auto &item : entries) {
        if (!isStorable(*item))
            return unstorable(*item);
    }
    auto &list = m_library.m_wordList;
    // Positions past either end are clamped: -3 inserts at the front, and 99 in a list of 10
    // appends at 10.
    const int first = std::clamp(position, 0, int(list.size()));
    // Only entries with a word mark the library modified. Inserting only blank entries is still
    // recorded and reported, but does not set the flag.
    const bool anyWord = std::any_of(entries.begin(), entries.end(),
                                     [](const auto &item) { return !item->word().empty(); });
    const int count = int(entries.size());
    list.insert(list.begin() + first, std::make_move_iterator(entries.begin()),
                std::make_move_iterator(entries.end()));
    if (UndoStep *step = recording())
        step->entriesInserted(PositionRuns(first, count));
    if (anyWord)
        markModified();
    notify([&](LibraryObserver &o) { o.entriesInserted(first, count); });
    return Result::Changed;
}

LibraryEditor::Result LibraryEditor::insertEntriesAt(const std::vector<int> &positions, Entries entries)
{
    const Operation operation(*this);
    if (entries.empty() || positions.size() != entries.size())
        return Result::Unchanged;
    // Positions are indices in the merged list, so they must be strictly increasing and below the
    // new total. For example, 3 entries into a list of 5 allow positions up to 7.
    const int total = int(m_library.m_wordList.size() + entries.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        if (positions[i] < 0 || positions[i] >= total || (i > 0 && positions[i] <= positions[i - 1]))
            return Result::Unchanged;
    }
    for (const auto &item : entries) {
        if (!isStorable(*item))
            return unstorable(*item);
    }
    // The entries are tested before mergeEntries moves them away.
    const bool anyWord = std::any_of(entries.begin(), entries.end(),
                                     [](const auto &item) { return !item->word().empty(); });
    mergeEntries(positions, std::move(entries));
    if (UndoStep *step = recording())
        step->entriesInserted(PositionRuns(positions));
    if (anyWord)
        markModified();
    notifyInserted(positions);
    return Result::Changed;
}

// One pass over the list however scattered the positions are; the observers hear of each
// run of consecutive positions, or of all at once (see LibraryObserver::entriesInsertedAt).
void LibraryEditor::putEntriesAt(const std::vector<int> &positions, Entries entries)
{
    // Unlike insertEntriesAt, this checks neither the positions nor the texts, records no undo
    // step, and marks the library modified even for blank entries.
    mergeEntries(positions, std::move(entries));
    markModified();
    notifyInserted(positions);
}

void LibraryEditor::mergeEntries(const std::vector<int> &positions, Entries entries)
{
    auto &list = m_library.m_wordList;
    // With an empty list the positions can only be 0 to n-1, so the entries are taken as they
    // come.
    if (list.empty()) {
        list = std::move(entries);
    } else {
        Entries merged;
        merged.reserve(list.size() + entries.size());
        size_t fromList = 0, fromEntries = 0;
        // Each final index named by the next position takes the next new entry; any other index
        // takes the next old one. For example, list [a,b], positions {0,2} and entries [x,y] give
        // [x,a,y,b].
        for (size_t at = 0; at < list.size() + entries.size(); ++at) {
            if (fromEntries < positions.size() && positions[fromEntries] == int(at))
                merged.push_back(std::move(entries[fromEntries++]));
            else
                merged.push_back(std::move(list[fromList++]));
        }
        list = std::move(merged);
    }
}

void LibraryEditor::notifyInserted(const std::vector<int> &positions)
{
    // A single consecutive run goes out as a plain block insert. For example, {4,5,6} becomes
    // entriesInserted(4,3), while {1,4} goes out as the whole position list.
    const PositionRuns runs(positions);
    if (runs.runs().size() == 1)
        notify([&](LibraryObserver &o) { o.entriesInserted(runs.runs()[0].first, runs.runs()[0].count); });
    else
        notify([&](LibraryObserver &o) { o.entriesInsertedAt(positions); });
}

void LibraryEditor::insertBlankEntry(int position)
{
    const Operation operation(*this);
    const auto &list = m_library.m_wordList;
    position = std::clamp(position, 0, int(list.size()));
    Entries entries;
    entries.push_back(std::make_unique<CWordItem>());
    // A new blank entry takes the lesson of the entry before it, or 1 at the front of the list.
    entries.back()->SetLesson(position > 0 ? list[size_t(position - 1)]->GetLesson() : 1);
    insertEntries(position, std::move(entries));
}

int LibraryEditor::removeEntries(std::vector<int> positions)
{
    const Operation operation(*this);
    auto &list = m_library.m_wordList;
    // Out-of-range positions are dropped, then the rest are sorted and made unique. So {5,2,2,-1}
    // in a list of 4 becomes {2}.
    positions.erase(std::remove_if(positions.begin(), positions.end(),
                                   [&](int p) { return p < 0 || size_t(p) >= list.size(); }),
                    positions.end());
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    if (positions.empty())
        return 0;
    // The step keeps the removed entries together with their sorted positions.
    Entries removed = takeEntriesAt(positions);
    if (UndoStep *step = recording())
        step->entriesRemoved(PositionRuns(positions), std::move(removed));
    // Returns the number of distinct positions removed, or 0 when none was in range.
    return int(positions.size());
}

// One pass over the list: erasing entry by entry would move the tail once per entry. All
// of the list goes as it is, without a new vector for the entries.
LibraryEditor::Entries LibraryEditor::takeEntriesAt(const std::vector<int> &positions)
{
    auto &list = m_library.m_wordList;
    // Observers get the same sorted position list before anything moves and again after.
    notify([&](LibraryObserver &o) { o.entriesAboutToBeRemoved(positions); });
    Entries removed;
    // The positions are sorted, unique and in range, so as many positions as entries means every
    // entry goes.
    if (positions.size() == list.size()) {
        removed = std::move(list);
        list = Entries();
    } else {
        removed.reserve(positions.size());
        size_t next = 0, kept = 0;
        // Compacts in place: kept entries slide down over the gaps, then the tail is cut off.
        for (size_t i = 0; i < list.size(); ++i) {
            if (next < positions.size() && positions[next] == int(i)) {
                removed.push_back(std::move(list[i]));
                ++next;
            } else {
                list[kept++] = std::move(list[i]);
            }
        }
        list.resize(kept);
    }
    // Every removal marks the library modified, blank entries included.
    markModified();
    notify([&](LibraryObserver &o) { o.entriesRemoved(positions); });
    return removed;
}

LibraryEditor::Result LibraryEditor::setText(int position, EntryStream::Field field,
                                             const std::string &text)
{
    const Operation operation(*this);
    CWordItem *item = entryAt(position);
    // Lessons go through setLesson; this method takes only the three text fields.
    if (!item || field == EntryStream::Field::Lesson)
        return Result::Unchanged;
    if (!EntryStream::textIsStorable(text))
        return Result::TextNotStorable;
    // A new word may move the entry to another group, so it goes through storeWord and
    // changeEntry.
    if (field == EntryStream::Field::Word)
        return storeWord(position, text);
    const std::string_view old = field == EntryStream::Field::Phonetic ? item->phonetic() : item->meaning();
    if (text == old)
        return Result::Unchanged;
    // The old text goes into the step before observers hear entryAboutToChange.
    if (UndoStep *step = recording())
        step->textChanged(position, field, std::string(old));
    notify([&](LibraryObserver &o) { o.entryAboutToChange(position); });
    if (field == EntryStream::Field::Phonetic)
        item->SetPhonetic(text);
    else
        item->SetMeaning(text);
    markModified();
    notify([&](LibraryObserver &o) { o.entryChanged(position); });
    return Result::Changed;
}

// A word whose first letter moves the entry to another group is reported before and after
// the change, so that whoever files entries by that letter can find the old place.
void LibraryEditor::changeEntry(int position, std::string_view newWord, const std::function<void()> &change)
{
    // Requires an entry at position. Both callers, storeWord through setText and setEntry, have
    // already found one.
    const bool refile = changesGroup(entryAt(position)->word(), newWord);
    notify([&](LibraryObserver &o) { o.entryAboutToChange(position); });
    if (refile)
        notify([&](LibraryObserver &o) { o.entryAboutToBeRefiled(position); });
    // The change runs between the refile notices, so observers see the old word before and the new
    // one after.
    change();
    if (refile)
        notify([&](LibraryObserver &o) { o.entryRefiled(position); });
    markModified();
    notify([&](LibraryObserver &o) { o.entryChanged(position); });
}

LibraryEditor::Result LibraryEditor::storeWord(int position, const std::string &word)
{
    CWordItem *item = entryAt(position);
    // Called only from setText, whose Operation and position check cover this method.
    if (word == item->word())
        return Result::Unchanged;
    if (UndoStep *step = recording())
        step->textChanged(position, EntryStream::Field::Word, std::string(item->word()));
    changeEntry(position, word, [&] { item->SetWord(word); });
    return Result::Changed;
}

LibraryEditor::Result LibraryEditor::setLesson(int position, uint16_t lesson)
{
    const Operation operation(*this);
    CWordItem *item = entryAt(position);
    if (!item)
        return Result::Unchanged;
    // Storability is checked before equality, so an unstorable lesson is refused even when it
    // equals the current one.
    if (!EntryStream::lessonIsStorable(lesson))
        return Result::LessonNotStorable;
    if (lesson == item->GetLesson())
        return Result::Unchanged;
    if (UndoStep *step = recording())
        step->lessonChanged(position, item->GetLesson());
    notify([&](LibraryObserver &o) { o.entryAboutToChange(position); });
    item->SetLesson(lesson);
    markModified();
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
    // All four fields equal means no step and no notice. If any one differs, SetItem replaces all
    // four.
    if (values.word() == item->word() && values.phonetic() == item->phonetic()
        && values.meaning() == item->meaning() && values.GetLesson() == item->GetLesson())
        return Result::Unchanged;
    // The step keeps the whole old entry, not only the fields that differ.
    if (UndoStep *step = recording())
        step->entryChanged(position, *item);
    changeEntry(position, values.word(),
                [&] { item->SetItem(values.word(), values.phonetic(), values.meaning(), values.GetLesson()); });
    return Result::Changed;
}

void LibraryEditor::setHeader(const CWordLibFileHeader &header)
{
    const Operation operation(*this);
    CWordLibFileHeader &h = m_library.m_header;
    // This is compared before the header is replaced. The flag tells observers whether the name
    // changed beyond letter case.
    const bool nameChanged = !GbkText::equalsIgnoringCase(h.m_szName, header.m_szName);
    // The counts belong to the file as last read or written, the extra bytes to whoever
    // wrote them; only the descriptive fields are the user's to change.
    CWordLibFileHeader next = header;
    next.m_nWordCount = h.m_nWordCount;
    next.m_nBodyLength = h.m_nBodyLength;
    std::copy(std::begin(h.m_szExtra), std::end(h.m_szExtra), next.m_szExtra);
    // Accepting the dialog unchanged still marks the library, but is no step to undo.
    if (UndoStep *step = recording(); step && !sameHeader(h, next))
        step->headerChanged(h);
    h = next;
    markModified();
    // Observers hear of the header even when nothing in it differs.
    notify([&](LibraryObserver &o) { o.headerChanged(nameChanged); });
}
