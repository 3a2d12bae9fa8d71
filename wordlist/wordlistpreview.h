#pragma once

#include <string>
#include <vector>

#include "wordlist/textencoding.h"
#include "wordlist/wordlistcolumns.h"
#include "wordlist/wordlistformat.h"

// The first rows of a word list as an import would read them, with the encoding, format and
// columns it would choose, so that a person can check the guess before importing.
struct WordListPreview
{
    TextEncoding::Encoding encoding = TextEncoding::Encoding::Utf8;
    WordListFormat::Format format = WordListFormat::Format::Csv;
    WordListColumns columns;
    std::vector<std::string> headerRow;          // the first row, when it names the columns
    std::vector<std::vector<std::string>> rows;  // UTF-8 fields of the rows after it
    int fieldCount = 0;                          // the most fields in a row shown

    // bytes: the start of the file (a mebibyte is plenty); whole: it is all of the file.
    // Auto for encoding or format makes the guess the import makes.
    static WordListPreview make(const std::string &bytes, bool whole, const std::string &fileName,
                                TextEncoding::Encoding encoding, WordListFormat::Format format, size_t maxRows);
};
