#include "wordlist/librarycsv.h"

#include <algorithm>
#include <memory>

#include "wordlist/csvwriter.h"
#include "wordlist/entrytext.h"
#include "model/entrystream.h"
#include "model/worditem.h"

namespace LibraryCsv {

namespace {

enum Column { Word, Phonetic, Meaning, Lesson, ColumnCount };

std::string headerText()
{
    const auto &names = columns();
    std::string text = names[0];
    for (size_t i = 1; i < names.size(); ++i)
        text += "," + names[i];
    return text;
}

std::string textField(std::string_view gbk, const char *column, size_t entry,
                      std::vector<std::string> *warnings)
{
    std::string utf8;
    if (!EntryText::gbkToUtf8(gbk, &utf8))
        warnings->push_back("entry " + std::to_string(entry) + ": " + column
                            + " has bytes that are not GBK; written as U+FFFD");
    return utf8;
}

bool fail(CsvError *error, CsvPosition at, std::string message)
{
    *error = {at, std::move(message)};
    return false;
}

bool fieldError(CsvError *error, const CsvRecord &record, Column column, const std::string &problem)
{
    return fail(error, record.fields[column].at, columns()[column] + ": " + problem);
}

// A problem with one character is reported where that character is, not where its field starts.
bool characterError(CsvError *error, const CsvRecord &record, Column column,
                    const EntryText::TextProblem &problem)
{
    const CsvPosition at = positionInField(record.fields[column], problem.offset);
    return fail(error, at, columns()[column] + ": " + problem.message);
}

bool checkHeader(const CsvRecord &record, CsvError *error)
{
    const auto &names = columns();
    const std::string message = "the header row must be \"" + headerText() + "\"";
    for (size_t i = 0; i < names.size(); ++i) {
        if (i >= record.fields.size())
            return fail(error, record.end, message);
        if (record.fields[i].text != names[i])
            return fail(error, record.fields[i].at, message);
    }
    if (record.fields.size() > names.size())
        return fail(error, record.fields[names.size()].at, message);
    return true;
}

bool checkFieldCount(const CsvRecord &record, CsvError *error)
{
    const size_t count = record.fields.size();
    if (count == ColumnCount)
        return true;
    const std::string message = std::to_string(count) + " fields, expected "
        + std::to_string(int(ColumnCount));
    return fail(error, count < ColumnCount ? record.end : record.fields[ColumnCount].at, message);
}

// A "$" in the stored bytes can only come from a "$" of the text, as no GBK character
// holds that byte, or from the symbol form's "⟨24⟩" (no other form gives that text).
size_t dollarOffset(const std::string &text)
{
    return std::min(text.find('$'), text.find("⟨24⟩"));
}

bool readText(const CsvRecord &record, Column column, PhoneticForm form, std::string *bytes,
              CsvError *error)
{
    const std::string &text = record.fields[column].text;
    EntryText::TextProblem problem;
    const bool converted = column == Phonetic ? EntryText::utf8ToPhonetic(text, form, bytes, &problem)
                                              : EntryText::utf8ToGbk(text, bytes, &problem);
    if (!converted)
        return characterError(error, record, column, problem);
    if (!EntryStream::textIsStorable(*bytes))
        return characterError(error, record, column,
                              {"\"$\" cannot be stored in a library file", dollarOffset(text)});
    return true;
}

bool readLesson(const CsvRecord &record, uint16_t *lesson, CsvError *error)
{
    const std::string &text = record.fields[Lesson].text;
    if (!EntryStream::parseLesson(text, lesson))
        return fieldError(error, record, Lesson,
                          EntryText::quoted(text) + " is not a number from 0 to 65535");
    if (!EntryStream::lessonIsStorable(*lesson))
        return fieldError(error, record, Lesson, std::to_string(*lesson)
                          + " cannot be stored in a library file; choose another number");
    return true;
}

bool readEntry(const CsvRecord &record, PhoneticForm form, CWordItem *item, CsvError *error)
{
    std::string word, phonetic, meaning;
    uint16_t lesson = 0;
    if (!readText(record, Word, form, &word, error))
        return false;
    if (word.empty())
        return fieldError(error, record, Word, "empty; every entry needs a word");
    if (!readText(record, Phonetic, form, &phonetic, error)
        || !readText(record, Meaning, form, &meaning, error) || !readLesson(record, &lesson, error))
        return false;
    item->SetItem(std::move(word), std::move(phonetic), std::move(meaning), lesson);
    return true;
}

} // namespace

const std::vector<std::string> &columns()
{
    static const std::vector<std::string> names = {"word", "phonetic", "meaning", "lesson"};
    return names;
}

std::string write(EntryList entries, std::vector<std::string> *warnings, PhoneticForm form, char delimiter)
{
    std::string out;
    CsvWriter writer(&out, delimiter);
    writer.writeRecord(columns());
    for (size_t i = 0; i < entries.size(); ++i) {
        const CWordItem &item = *entries[i];
        writer.writeRecord({textField(item.word(), "word", i + 1, warnings),
                            EntryText::phoneticToUtf8(item.phonetic(), form),
                            textField(item.meaning(), "meaning", i + 1, warnings),
                            std::to_string(item.GetLesson())});
    }
    return out;
}

namespace {

bool readRecords(CsvReader &reader, bool withHeader, EntryStream::WordList *entries, CsvError *error,
                 PhoneticForm form)
{
    CsvRecord record;
    if (withHeader) {
        if (!reader.next(&record)) {
            if (!reader.failed())
                return fail(error, {}, "no header row; the first line must be \"" + headerText() + "\"");
            *error = reader.error();
            return false;
        }
        if (!checkHeader(record, error))
            return false;
    }
    EntryStream::WordList parsed;
    while (reader.next(&record)) {
        auto item = std::make_unique<CWordItem>();
        if (!checkFieldCount(record, error) || !readEntry(record, form, item.get(), error))
            return false;
        parsed.push_back(std::move(item));
    }
    if (reader.failed()) {
        *error = reader.error();
        return false;
    }
    *entries = std::move(parsed);
    return true;
}

} // namespace

bool read(std::string_view csv, EntryStream::WordList *entries, CsvError *error, PhoneticForm form)
{
    CsvReader reader(csv);
    return readRecords(reader, true, entries, error, form);
}

bool readPiece(std::string_view piece, bool first, int firstLine, EntryStream::WordList *entries,
               CsvError *error, PhoneticForm form)
{
    CsvReader reader(piece, first);
    if (readRecords(reader, first, entries, error, form))
        return true;
    error->at.line += firstLine - 1;
    return false;
}

} // namespace LibraryCsv
