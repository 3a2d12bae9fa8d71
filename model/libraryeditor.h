#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/entrystream.h"
#include "model/undostep.h"

class CWordItem;
class CWordLib;
class CWordLibFileHeader;
class LibraryObserver;
class UndoHistory;

// The one way to change a library's entries and header. Each operation checks that what
// it stores can be written to the file and read back unchanged, marks the document
// modified, and tells every observer what changed. Positions are 0-based.
class LibraryEditor
{
public:
    enum class Result {
        Unchanged,           // the value was already stored
        Changed,
        TextNotStorable,     // a text holds the stream's field mark
        LessonNotStorable,   // the lesson number would not read back as itself
    };
    using Entries = std::vector<std::unique_ptr<CWordItem>>;

    LibraryEditor(CWordLib &library, std::function<void()> markModified);
    LibraryEditor(const LibraryEditor &) = delete;
    LibraryEditor &operator=(const LibraryEditor &) = delete;

    // The history that records every operation as a step, none when null.
    void setHistory(UndoHistory *history) { m_history = history; }

    // Observers are told of each change in the order they were added.
    void addObserver(LibraryObserver *observer);
    void removeObserver(LibraryObserver *observer);

    // Makes everything the editor does while it lives one operation for the observers
    // (see LibraryObserver) and one step of the undo history: a command that changes the
    // library in several calls, a paste or an import of many entries, holds one around
    // them. Operations nest; only the outermost is reported and makes a step. stepName
    // is what the step is called (see StepNames in undostep.h); the outermost name wins.
    class Operation
    {
    public:
        explicit Operation(LibraryEditor &editor, const char *stepName = nullptr);
        ~Operation();
        Operation(const Operation &) = delete;
        Operation &operator=(const Operation &) = delete;

    private:
        LibraryEditor &m_editor;
    };
    bool inOperation() const { return m_nOperationDepth > 0; }

    // Inserts the entries in their order before position (the end when past it). Nothing
    // is inserted when one of them cannot be stored. Entries without a word do not mark
    // the document modified: saving drops them.
    Result insertEntries(int position, Entries entries);
    // Inserts the entries at once so that they stand at these positions afterwards:
    // ascending, each once, the last below the new count. Nothing is inserted when the
    // positions do not fit or one of the entries cannot be stored.
    Result insertEntriesAt(const std::vector<int> &positions, Entries entries);
    // Inserts an entry without texts before position, in the lesson of the entry before
    // it, or lesson 1 at the start.
    void insertBlankEntry(int position);
    // Removes the entries at these positions; positions outside the list and repeats are
    // ignored. Returns how many entries went.
    int removeEntries(std::vector<int> positions);
    // Sets one field of an entry; the lesson goes through setLesson.
    Result setText(int position, EntryStream::Field field, const std::string &text);
    Result setLesson(int position, uint16_t lesson);
    // Sets all four fields of an entry to those of values.
    Result setEntry(int position, const CWordItem &values);
    // Replaces the header's texts; the counts and the format fields stay as they are.
    void setHeader(const CWordLibFileHeader &header);

    // True when changing the word from one text to the other moves the entry to another
    // letter group: their first bytes differ, ignoring case (an empty word counts as "1").
    static bool changesGroup(std::string_view oldWord, std::string_view newWord);

private:
    friend class UndoStep;

    CWordItem *entryAt(int position) const;
    const CWordLibFileHeader &currentHeader() const;
    UndoStep *recording() const;
    void markModified();
    // The undo history's own moves: no checks, nothing recorded by the callers.
    Entries takeEntriesAt(const std::vector<int> &positions);
    void putEntriesAt(const std::vector<int> &positions, Entries entries);
    void mergeEntries(const std::vector<int> &positions, Entries entries);
    void notifyInserted(const std::vector<int> &positions);
    Result storeWord(int position, const std::string &word);
    void changeEntry(int position, std::string_view newWord, const std::function<void()> &change);
    template <class Call>
    void notify(Call call);

    CWordLib &m_library;
    std::function<void()> m_markModified;
    std::vector<LibraryObserver *> m_observers;
    UndoHistory *m_history = nullptr;
    int m_nOperationDepth = 0;
};
