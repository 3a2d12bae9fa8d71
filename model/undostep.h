#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "model/entrystream.h"
#include "model/positionruns.h"

class CWordItem;
class CWordLibFileHeader;
class LibraryEditor;

// What one command changed in a library, kept so that it can be taken back and done again.
// Each change holds the other side of what it changed: the entries it inserted or removed
// while they are out of the library (moved here, never copied), or the value a field or
// the header held before. Undoing and redoing exchange that with the library through the
// editor, so that the observers hear an ordinary change and the step holds afterwards
// exactly what the library does not.
class UndoStep
{
public:
    using Entries = std::vector<std::unique_ptr<CWordItem>>;

    // name: what the step is called in the menu; may hold "%d" for the number of entries
    // the step removed. Null names the step by what it changed.
    explicit UndoStep(const char *name = nullptr);
    ~UndoStep();
    UndoStep(UndoStep &&) noexcept;
    UndoStep &operator=(UndoStep &&) noexcept;

    // The first name given stays: the outermost command names the step.
    void setName(const char *name);
    // Recording is over: a step without a name is named by what it changed, and the
    // number in its name stays whatever the step holds later.
    void seal();
    std::string name() const;
    bool empty() const { return m_changes.empty(); }
    // Whether the step marked the document modified when it was made.
    bool marksModified() const { return m_bMarks; }
    void setMarksModified() { m_bMarks = true; }

    // Recording, in the order the editor made the changes. Positions are 0-based.
    void entriesInserted(PositionRuns positions);
    void entriesRemoved(PositionRuns positions, Entries entries);
    void textChanged(int position, EntryStream::Field field, std::string oldText);
    void lessonChanged(int position, uint16_t oldLesson);
    void entryChanged(int position, const CWordItem &oldValues);
    void headerChanged(const CWordLibFileHeader &oldHeader);

    // Take the step back or do it again. Both return the ascending positions of the
    // entries the step changed that stand in the library afterwards.
    std::vector<int> undo(LibraryEditor &editor);
    std::vector<int> redo(LibraryEditor &editor);

    // Bytes the step holds besides the entries it keeps out of the library.
    size_t memoryUse() const;
    size_t removedEntryCount() const;

private:
    struct EntrySet
    {
        PositionRuns positions;   // where the entries stand while in the library
        Entries out;              // the entries while out of it; empty while in it
    };
    struct Text
    {
        int32_t position;
        EntryStream::Field field;
        std::string text;
    };
    struct Lesson
    {
        int32_t position;
        uint16_t lesson;
    };
    struct Whole
    {
        int32_t position;
        std::unique_ptr<CWordItem> values;
    };
    struct Header
    {
        std::unique_ptr<CWordLibFileHeader> header;
    };
    using Change = std::variant<EntrySet, Text, Lesson, Whole, Header>;

    // Puts the other side of change into the library and keeps what was there.
    static void exchange(LibraryEditor &editor, Change &change, std::vector<int> &touched);
    const char *defaultName() const;

    const char *m_name;
    int32_t m_nRemoved = 0;   // entries the command removed, for the name
    bool m_bMarks = false;
    std::vector<Change> m_changes;
};

// Names of the steps that the program's commands make.
namespace StepNames {
inline constexpr char kDelete[] = "删除 %d 个单词";
inline constexpr char kPaste[] = "粘贴";
inline constexpr char kReplace[] = "替换";
inline constexpr char kReplaceAll[] = "全部替换";
inline constexpr char kEdit[] = "编辑";
inline constexpr char kAdd[] = "添加新单词";
inline constexpr char kInsert[] = "插入新单词";
inline constexpr char kLibraryInfo[] = "词库信息";
inline constexpr char kImport[] = "导入";
inline constexpr char kSaveRemovesEmpty[] = "保存时移除空单词";
} // namespace StepNames
