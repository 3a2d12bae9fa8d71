/*
 * Turns library entries into CSV text: first a header record of fixed column names, then one
 * record for each entry, in the order given. Word and meaning are decoded from GBK, with a warning
 * for each field whose bytes are not all GBK. The transcription is written in the form asked for,
 * and the lesson as a decimal number.
 */
#include "wordlist/librarycsv.h"

#include <algorithm>
#include <memory>

#include "wordlist/csvwriter.h"
#include "wordlist/entrytext.h"
#include "model/entrystream.h"
#include "model/worditem.h"

namespace LibraryCsv {

namespace {

std::string textField(std::string_view gbk, const char *column, size_t entry,
                      std::vector<std::string> *warnings)
{
    std::string utf8;
    // The field is still written when decoding fails, with U+FFFD for the bad bytes. Entry numbers
    // in warnings count from 1.
    if (!EntryText::gbkToUtf8(gbk, &utf8))
        warnings->push_back("entry " + std::to_string(entry) + ": " + column
                            + " has bytes that are not GBK; written as U+FFFD");
    return utf8;
}

} // namespace

const std::vector<std::string> &columns()
{
    // This order must match the order of the fields written for each entry in write().
    static const std::vector<std::string> names = {"word", "phonetic", "meaning", "lesson"};
    return names;
}

std::string write(const std::vector<const CWordItem *> &entries, std::vector<std::string> *warnings,
                  PhoneticForm form, char delimiter)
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

std::string write(EntryList entries, std::vector<std::string> *warnings, PhoneticForm form, char delimiter)
{
    // Builds a vector from the list's elements and passes it to the overload above.
    return write(std::vector<const CWordItem *>(entries.begin(), entries.end()), warnings, form, delimiter);
}

} // namespace LibraryCsv
