#pragma once

#include <string>
#include <vector>

#include "model/worditem.h"
#include "wordlist/csvreader.h"
#include "wordlist/entrytext.h"
#include "wordlist/importreport.h"
#include "wordlist/textencoding.h"
#include "wordlist/wordlistcolumns.h"

// Makes an entry of one row of a word list, or says everything that keeps it from being one,
// each problem where its character stands, with what to do about it.
class RowEntryReader
{
public:
    struct Settings
    {
        EntryText::PhoneticForm phonetic = EntryText::PhoneticForm::Codes;
        bool replaceUnstorable = false;
        TextEncoding::Encoding encoding = TextEncoding::Encoding::Utf8;   // the file's, for advice
    };

    // What the row changed on the way: characters given as "?", symbols written otherwise.
    struct Changes
    {
        size_t replaced = 0;
        std::vector<std::string> normalised;   // "ɛ→e", once per entry each
    };

    RowEntryReader(const WordListColumns &columns, const Settings &settings);

    // True with *item set; false with the row's problems added to *problems.
    bool read(const CsvRecord &record, CWordItem *item, std::vector<ImportReport::Problem> *problems,
              Changes *changes) const;

    // A row of nothing but empty fields: a blank line, or what spreadsheets leave below a table.
    static bool isBlank(const CsvRecord &record);

private:
    using Column = WordListColumns::Column;
    using Problems = std::vector<ImportReport::Problem>;

    const std::string &fieldText(const CsvRecord &record, Column column) const;
    bool readText(const CsvRecord &record, Column column, std::string *bytes, Problems *problems,
                  Changes *changes) const;
    bool readPhonetic(const CsvRecord &record, std::string *codes, Problems *problems, Changes *changes) const;
    bool readLesson(const CsvRecord &record, uint16_t *lesson, Problems *problems) const;
    bool checkFieldCount(const CsvRecord &record, Problems *problems) const;
    void add(Problems *problems, const CsvRecord &record, Column column, const EntryText::TextProblem &problem,
             std::string advice) const;
    std::string adviceFor(Column column, const EntryText::TextProblem &problem) const;

    WordListColumns m_columns;
    Settings m_settings;
};
