/*
 * Turns one record into a CWordItem by converting each mapped column from UTF-8 into what a
 * library stores: GBK text, phonetic codes and a lesson number. read runs every column reader, so
 * one pass collects all of the row's problems. It writes the item and merges the row's changes
 * only when no problem was added, so a skipped row leaves no trace in the counts. Each problem is
 * placed at its character in the field, or at the row's end when the column has no field.
 */
#include "wordlist/rowentryreader.h"

#include <algorithm>

#include "model/entrystream.h"
#include "model/phoneticsymbols.h"

namespace {

// Returned by reference for columns the row lacks, so it must outlive every call.
const std::string kEmpty;

// A "$" in the stored bytes can only come from a "$" of the text, as no GBK character
// holds that byte, or from the symbol form's "⟨24⟩" (no other form gives that text).
size_t dollarOffset(const std::string &text)
{
    return std::min(text.find('$'), text.find("⟨24⟩"));
}

std::string trimmed(const std::string &text)
{
    const size_t start = text.find_first_not_of(" \t");
    if (start == std::string::npos)
        return {};
    // All-blank text yields empty text; otherwise this is the span from the first to the last
    // non-blank character, so " 12\t" gives "12".
    return text.substr(start, text.find_last_not_of(" \t") - start + 1);
}

} // namespace

RowEntryReader::RowEntryReader(const WordListColumns &columns, const Settings &settings)
    : m_columns(columns), m_settings(settings)
{
}

bool RowEntryReader::isBlank(const CsvRecord &record)
{
    return std::all_of(record.fields.begin(), record.fields.end(),
                       [](const CsvField &field) { return field.text.find_first_not_of(" \t") == std::string::npos; });
}

const std::string &RowEntryReader::fieldText(const CsvRecord &record, Column column) const
{
    const int field = m_columns.field(column);
    // A negative index means the column is unmapped, and an index past the row's fields means a
    // short row; both read as empty text.
    return field >= 0 && size_t(field) < record.fields.size() ? record.fields[size_t(field)].text : kEmpty;
}

std::string RowEntryReader::adviceFor(Column column, const EntryText::TextProblem &problem) const
{
    const bool utf8 = m_settings.encoding == TextEncoding::Encoding::Utf8;
    // The checks run from the problem's character. 0 gets encoding advice whatever the column, and
    // U+FFFD gets it only in a file not read as UTF-8. The phonetic column then gets advice by the
    // chosen form, and anything else is a character GBK lacks.
    if (problem.character == 0)
        return "save the file as UTF-8, or choose the encoding it was saved in";
    if (problem.character == 0xFFFD && !utf8)
        return std::string("these bytes are not ") + TextEncoding::name(m_settings.encoding)
            + " text; choose the encoding the file was saved in";
    if (column == Column::Phonetic && m_settings.phonetic == EntryText::PhoneticForm::Codes)
        return "for transcriptions in phonetic symbols import them as IPA";
    if (column == Column::Phonetic)
        return "use the symbols the program shows, or import the transcriptions as codes";
    return "this character has no GBK form; change it, or let such characters become \"?\"";
}

void RowEntryReader::add(Problems *problems, const CsvRecord &record, Column column,
                         const EntryText::TextProblem &problem, std::string advice) const
{
    const int field = m_columns.field(column);
    CsvPosition at = record.end;
    // The problem's byte offset is turned into a line and column inside the field; without a field
    // the row's end is used.
    if (field >= 0 && size_t(field) < record.fields.size())
        at = positionInField(record.fields[size_t(field)], problem.offset);
    problems->push_back({at.line, at.column, std::string(WordListColumns::name(column)) + ": " + problem.message,
                         std::move(advice)});
}

bool RowEntryReader::readText(const CsvRecord &record, Column column, std::string *bytes, Problems *problems,
                              Changes *changes) const
{
    const std::string &text = fieldText(record, column);
    EntryText::TextProblem problem;
    size_t replaced = 0;
    // With replaceUnstorable, characters GBK lacks are replaced and counted instead of failing the
    // row.
    const bool converted = m_settings.replaceUnstorable
        ? EntryText::utf8ToGbkReplacing(text, bytes, &replaced, &problem)
        : EntryText::utf8ToGbk(text, bytes, &problem);
    if (!converted) {
        add(problems, record, column, problem, adviceFor(column, problem));
        return false;
    }
    // These go into the caller's scratch Changes; read adds them to the real totals only when the
    // whole row succeeds.
    changes->replaced += replaced;
    // The check runs on the stored bytes, which the library format restricts. The offset is found
    // in the UTF-8 text, so it points at the character the user typed.
    if (!EntryStream::textIsStorable(*bytes)) {
        add(problems, record, column, {"\"$\" cannot be stored in a library file", dollarOffset(text), '$'},
            "write it otherwise, e.g. \"US dollar\"");
        return false;
    }
    return true;
}

// In the symbol form a capital the font uses as a code ("A" for æ) is refused rather than
// taken for that symbol; every other character goes as the symbols module reads it, and the
// symbols that it writes otherwise are counted.
bool RowEntryReader::readPhonetic(const CsvRecord &record, std::string *codes, Problems *problems,
                                  Changes *changes) const
{
    const std::string &text = fieldText(record, Column::Phonetic);
    const bool symbols = m_settings.phonetic == EntryText::PhoneticForm::Symbols;
    if (symbols) {
        size_t offset = 0;
        const std::u32string points = PhoneticSymbols::codePoints(text);
        for (size_t i = 0; i < points.size(); ++i) {
            const char32_t c = points[i];
            // The hex digits of a byte shown as ⟨HH⟩ are capitals too.
            if (c == U'\u27E8' && i + 3 < points.size() && points[i + 3] == U'\u27E9') {
                // Skips the whole ⟨HH⟩ group: each bracket is three UTF-8 bytes and each hex digit
                // one, 3 + 1 + 1 + 3 = 8 bytes. i moves to the closing bracket so the loop's ++i
                // passes it.
                offset += 3 + 1 + 1 + 3;
                i += 3;
                continue;
            }
            if (const char32_t symbol = PhoneticSymbols::fontLetterSymbol(c)) {
                add(problems, record, Column::Phonetic,
                    {"capital \"" + std::string(1, char(c)) + "\" is the phonetic font's code for "
                         + PhoneticSymbols::describe(symbol) + ", not a phonetic symbol", offset, c},
                    "write the symbol meant, or import the transcriptions as codes");
                return false;
            }
            // Advances the byte offset by the UTF-8 length of each code point, e.g. ə (U+0259)
            // adds 2.
            offset += c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        }
    }
    EntryText::TextProblem problem;
    if (!EntryText::utf8ToPhonetic(text, m_settings.phonetic, codes, &problem)) {
        add(problems, record, Column::Phonetic, problem, adviceFor(Column::Phonetic, problem));
        return false;
    }
    if (!EntryStream::textIsStorable(*codes)) {
        add(problems, record, Column::Phonetic,
            {"\"$\" cannot be stored in a library file", dollarOffset(text), '$'}, "");
        return false;
    }
    // A round trip that differs means some symbol was stored as another; only then is the text
    // scanned for aliases to report.
    if (symbols && PhoneticSymbols::toSymbols(*codes) != text) {
        std::vector<std::string> seen;
        for (const char32_t c : PhoneticSymbols::codePoints(text)) {
            const std::string target = PhoneticSymbols::aliasTarget(c);
            if (target.empty())
                continue;
            std::string change = PhoneticSymbols::describe(c);
            // Keeps the description up to its first space, then an arrow and the target; seen
            // drops repeats within this field.
            change = change.substr(0, change.find(' ')) + "→" + target;
            if (std::find(seen.begin(), seen.end(), change) == seen.end())
                seen.push_back(change);
        }
        changes->normalised.insert(changes->normalised.end(), seen.begin(), seen.end());
    }
    return true;
}

bool RowEntryReader::readLesson(const CsvRecord &record, uint16_t *lesson, Problems *problems) const
{
    const std::string text = trimmed(fieldText(record, Column::Lesson));
    *lesson = 0;
    // A blank lesson field, or a missing lesson column, is lesson 0 and not a problem.
    if (text.empty())
        return true;
    if (!EntryStream::parseLesson(text, lesson)) {
        add(problems, record, Column::Lesson, {EntryText::quoted(text) + " is not a number from 0 to 65535", 0, 0},
            "");
        return false;
    }
    // A number can parse yet still be refused by the library format, so the range and storability
    // are reported separately.
    if (!EntryStream::lessonIsStorable(*lesson)) {
        add(problems, record, Column::Lesson,
            {std::to_string(*lesson) + " cannot be stored in a library file", 0, 0}, "choose another number");
        return false;
    }
    return true;
}

// Fields past the columns are left out when they are empty (spreadsheets end rows with
// commas); with text in them the row is not what the columns say.
bool RowEntryReader::checkFieldCount(const CsvRecord &record, Problems *problems) const
{
    // Starts at width(), which is the header's field count when there was one, else one past the
    // highest mapped field. Only the first non-blank extra field is reported.
    for (size_t i = size_t(m_columns.width()); i < record.fields.size(); ++i) {
        if (record.fields[i].text.find_first_not_of(" \t") == std::string::npos)
            continue;
        const CsvPosition at = record.fields[i].at;
        problems->push_back({at.line, at.column,
                             std::to_string(record.fields.size()) + " fields, expected at most "
                                 + std::to_string(m_columns.width()),
                             "quote fields that hold the separator"});
        return false;
    }
    return true;
}

bool RowEntryReader::read(const CsvRecord &record, CWordItem *item, Problems *problems, Changes *changes) const
{
    const size_t before = problems->size();
    std::string word, phonetic, meaning;
    uint16_t lesson = 0;
    Changes found;
    // Every reader runs even after a failure, so one pass reports all of the row's problems.
    // Success is judged by whether problems grew, not by the return values.
    checkFieldCount(record, problems);
    // The empty-word check follows only a successful conversion, so a bad word is not reported
    // twice.
    if (readText(record, Column::Word, &word, problems, &found) && word.empty())
        add(problems, record, Column::Word, {"empty", 0, 0}, "every entry needs a word");
    readPhonetic(record, &phonetic, problems, &found);
    readText(record, Column::Meaning, &meaning, problems, &found);
    readLesson(record, &lesson, problems);
    if (problems->size() > before)
        return false;
    changes->replaced += found.replaced;
    changes->normalised.insert(changes->normalised.end(), found.normalised.begin(), found.normalised.end());
    item->SetItem(std::move(word), std::move(phonetic), std::move(meaning), lesson);
    return true;
}
