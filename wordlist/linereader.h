#pragma once

#include <string_view>

#include "wordlist/csvreader.h"

// Reads a plain word list: one entry per line, the word, then optionally a tab or a comma
// and the meaning (the first tab if the line has one, else the first comma). Quote marks are
// text. Gives records as CsvReader does, so that both are read by the same code.
class LineReader
{
public:
    explicit LineReader(std::string_view data, bool atStart = true);

    bool next(CsvRecord *record);
    bool failed() const { return m_failed; }
    const CsvError &error() const { return m_error; }
    bool recover() { return false; }
    bool refusedWhole() const { return m_failed; }

private:
    std::string_view m_data;
    size_t m_pos = 0;
    int m_line = 1;
    bool m_failed = false;
    CsvError m_error;
};
