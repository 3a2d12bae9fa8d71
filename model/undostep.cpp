/*
 * Records, names and replays one undoable step as a list of changes, each a variant that holds
 * whichever side of the data is not currently in the library. The recording calls append changes
 * in the order the editor made them. `seal` then fixes the name and the removed-entry count.
 * `undo` walks the changes newest first and `redo` oldest first, both through `exchange`, which
 * swaps each change's stored side with the library's and so leaves the change ready for the
 * opposite direction. Both collect the positions they touched and return them sorted without
 * duplicates.
 */
#include "model/undostep.h"

#include <algorithm>
#include <cstdio>

#include "model/libraryeditor.h"
#include "model/wordlibfileheader.h"
#include "model/worditem.h"

UndoStep::UndoStep(const char *name) : m_name(name) {}
UndoStep::~UndoStep() = default;
UndoStep::UndoStep(UndoStep &&) noexcept = default;
UndoStep &UndoStep::operator=(UndoStep &&) noexcept = default;

// A null `m_name` means unnamed. A later call never overwrites a name already set, and a null
// argument leaves the step unnamed.
void UndoStep::setName(const char *name)
{
    if (!m_name)
        m_name = name;
}

// Any header change names the step after the library info at once. Otherwise an entry set with an
// empty `out` counts as an insertion, a nonempty one as a removal, and every other kind as an
// edit. Only pure removals or pure insertions get their own name; any mix, and a step with no
// changes, is an edit.
const char *UndoStep::defaultName() const
{
    bool inserts = false, removes = false, edits = false;
    for (const Change &change : m_changes) {
        if (std::holds_alternative<Header>(change))
            return StepNames::kLibraryInfo;
        if (const auto *set = std::get_if<EntrySet>(&change))
            (set->out.empty() ? inserts : removes) = true;
        else
            edits = true;
    }
    if (removes && !inserts && !edits)
        return StepNames::kDelete;
    if (inserts && !removes && !edits)
        return StepNames::kAdd;
    return StepNames::kEdit;
}

void UndoStep::seal()
{
    if (!m_name)
        m_name = defaultName();
    // Counted now, while the removed entries sit in `out`. After an undo they are back in the
    // library and `out` is empty, so a later count would give zero.
    m_nRemoved = int32_t(removedEntryCount());
}

std::string UndoStep::name() const
{
    const std::string pattern = m_name ? m_name : defaultName();
    // Only the first "%d" is replaced, by the count fixed at seal; a pattern "X %d Y" with 3
    // removed gives "X 3 Y". An unsealed, unnamed step falls back to `defaultName` and shows 0.
    const auto at = pattern.find("%d");
    if (at == std::string::npos)
        return pattern;
    return pattern.substr(0, at) + std::to_string(m_nRemoved) + pattern.substr(at + 2);
}

size_t UndoStep::removedEntryCount() const
{
    // Counts the entries currently held out of the library, so the result differs between the done
    // and undone states of the step.
    size_t count = 0;
    for (const Change &change : m_changes) {
        if (const auto *set = std::get_if<EntrySet>(&change))
            count += set->out.size();
    }
    return count;
}

void UndoStep::entriesInserted(PositionRuns positions)
{
    // Inserted entries stand in the library, so the set starts with nothing out; the first
    // exchange (an undo) takes them out.
    m_changes.emplace_back(std::in_place_type<EntrySet>, std::move(positions), Entries());
}

void UndoStep::entriesRemoved(PositionRuns positions, Entries entries)
{
    m_changes.emplace_back(std::in_place_type<EntrySet>, std::move(positions), std::move(entries));
}

void UndoStep::textChanged(int position, EntryStream::Field field, std::string oldText)
{
    m_changes.emplace_back(std::in_place_type<Text>, position, field, std::move(oldText));
}

void UndoStep::lessonChanged(int position, uint16_t oldLesson)
{
    m_changes.emplace_back(std::in_place_type<Lesson>, position, oldLesson);
}

void UndoStep::entryChanged(int position, const CWordItem &oldValues)
{
    // The old values are copied into an object the change owns, since the caller's entry is about
    // to change.
    m_changes.emplace_back(std::in_place_type<Whole>, position, std::make_unique<CWordItem>(oldValues));
}

void UndoStep::headerChanged(const CWordLibFileHeader &oldHeader)
{
    m_changes.emplace_back(std::in_place_type<Header>, std::make_unique<CWordLibFileHeader>(oldHeader));
}

namespace {

// Positions collected so far follow the entries as others go in or out.
void followInsertion(std::vector<int> &touched, const std::vector<int> &inserted)
{
    for (int &p : touched)
        p = PositionRuns::afterInsertion(p, inserted);
}

void followRemoval(std::vector<int> &touched, const std::vector<int> &removed)
{
    // A position that `afterRemoval` maps to -1 is dropped, so `touched` keeps only entries still
    // in the library.
    for (int &p : touched)
        p = PositionRuns::afterRemoval(p, removed);
    touched.erase(std::remove(touched.begin(), touched.end(), -1), touched.end());
}

} // namespace

void UndoStep::exchange(LibraryEditor &editor, Change &change, std::vector<int> &touched)
{
    if (auto *set = std::get_if<EntrySet>(&change)) {
        const std::vector<int> positions = set->positions.positions();
        // An empty `out` means the entries stand in the library: take them into the set and shift
        // the touched positions past the gap. Otherwise put them back at their recorded positions,
        // shift the touched positions up and add the restored positions.
        if (set->out.empty()) {
            set->out = editor.takeEntriesAt(positions);
            followRemoval(touched, positions);
        } else {
            editor.putEntriesAt(positions, std::move(set->out));
            // Reset explicitly so the moved-from vector is certainly empty and the next exchange
            // sees these entries as in the library.
            set->out = Entries();
            followInsertion(touched, positions);
            touched.insert(touched.end(), positions.begin(), positions.end());
        }
    } else if (auto *text = std::get_if<Text>(&change)) {
        const CWordItem *item = editor.entryAt(text->position);
        std::string_view now = text->field == EntryStream::Field::Word       ? item->word()
                               : text->field == EntryStream::Field::Phonetic ? item->phonetic()
                                                                             : item->meaning();
        // Copied before `setText`, because `now` points into the entry's text block, which
        // changing a text replaces and frees.
        std::string previous(now);
        editor.setText(text->position, text->field, text->text);
        text->text = std::move(previous);
        touched.push_back(text->position);
    } else if (auto *lesson = std::get_if<Lesson>(&change)) {
        const uint16_t previous = editor.entryAt(lesson->position)->GetLesson();
        editor.setLesson(lesson->position, lesson->lesson);
        lesson->lesson = previous;
        touched.push_back(lesson->position);
    } else if (auto *whole = std::get_if<Whole>(&change)) {
        // The current values are copied before `setEntry` overwrites them; they become what the
        // change holds.
        CWordItem previous(*editor.entryAt(whole->position));
        editor.setEntry(whole->position, *whole->values);
        *whole->values = std::move(previous);
        touched.push_back(whole->position);
    } else if (auto *header = std::get_if<Header>(&change)) {
        // A header change moves no entry, so it adds no touched position.
        CWordLibFileHeader previous = editor.currentHeader();
        editor.setHeader(*header->header);
        *header->header = previous;
    }
}

std::vector<int> UndoStep::undo(LibraryEditor &editor)
{
    std::vector<int> touched;
    // Newest first, so each change meets the library exactly as it was right after that change was
    // made and its recorded positions still hold.
    for (auto change = m_changes.rbegin(); change != m_changes.rend(); ++change)
        exchange(editor, *change, touched);
    // One entry may be touched by several changes, hence the sort and the removal of duplicates.
    std::sort(touched.begin(), touched.end());
    touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
    return touched;
}

std::vector<int> UndoStep::redo(LibraryEditor &editor)
{
    std::vector<int> touched;
    // Oldest first, repeating the changes in the order the editor made them.
    for (Change &change : m_changes)
        exchange(editor, change, touched);
    std::sort(touched.begin(), touched.end());
    touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
    return touched;
}

size_t UndoStep::memoryUse() const
{
    // Counts the variant slots by capacity, plus each change's heap side. Strings of capacity 15
    // or less count as holding no heap block, and `out` counts only its pointer slots, not the
    // entries.
    size_t bytes = sizeof(UndoStep) + m_changes.capacity() * sizeof(Change);
    for (const Change &change : m_changes) {
        if (const auto *set = std::get_if<EntrySet>(&change))
            bytes += set->positions.memoryUse() + set->out.capacity() * sizeof(set->out[0]);
        else if (const auto *text = std::get_if<Text>(&change))
            bytes += text->text.capacity() > 15 ? text->text.capacity() + 1 : 0;
        else if (std::holds_alternative<Whole>(change))
            bytes += sizeof(CWordItem);
        else if (std::holds_alternative<Header>(change))
            bytes += sizeof(CWordLibFileHeader);
    }
    return bytes;
}
