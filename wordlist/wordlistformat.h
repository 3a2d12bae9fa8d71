#pragma once

#include <string_view>

// How a word list lays out its entries: comma-separated (RFC 4180), tab-separated (as
// spreadsheets copy, quoted the same way), or one word per line with an optional tab or
// comma and a meaning.
namespace WordListFormat {

enum class Format { Auto, Csv, Tsv, Lines };

// The extension decides for .csv and .tsv; otherwise the first lines do: a recognised
// header or lines of three or more fields make a table, anything else is a list of lines.
Format detect(std::string_view startText, std::string_view fileName);

const char *name(Format format);   // "CSV", "TSV", "word list"
bool parse(std::string_view word, Format *format);   // csv, tsv, lines, auto
char delimiter(Format format);

} // namespace WordListFormat
