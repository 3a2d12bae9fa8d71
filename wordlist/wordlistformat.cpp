/*
 * Picks the layout of a word list from its file extension or, failing that, from up to twenty
 * non-blank lines at its start. Tab is tried before comma, so a tab table with commas in its
 * meanings is not taken as CSV. The first line is split with the CSV reader, so a quoted header is
 * read as the import will read it.
 */
#include "wordlist/wordlistformat.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "wordlist/csvreader.h"
#include "wordlist/wordlistcolumns.h"

namespace WordListFormat {

namespace {

constexpr int kLinesLooked = 20;

std::string lowerExtension(std::string_view fileName)
{
    const size_t dot = fileName.rfind('.');
    const size_t slash = fileName.rfind('/');
    // A dot before the last slash belongs to a directory name, e.g. "a.b/list", so there is no
    // extension. Only '/' is checked.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return {};
    std::string ext(fileName.substr(dot + 1));
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return ext;
}

std::vector<std::string> fieldsOf(std::string_view line, char delimiter)
{
    // Only the line's first record is read; a line giving no record gives no fields.
    CsvReader reader(line, false, delimiter);
    CsvRecord record;
    std::vector<std::string> fields;
    if (reader.next(&record)) {
        for (const CsvField &field : record.fields)
            fields.push_back(field.text);
    }
    return fields;
}

// The first lines that are not blank, without their line ends.
std::vector<std::string_view> firstLines(std::string_view text)
{
    // The UTF-8 byte order mark is dropped so it does not join the header's first name.
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    std::vector<std::string_view> lines;
    while (!text.empty() && int(lines.size()) < kLinesLooked) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // Blank lines do not count toward the twenty, so spacing at the top does not shrink the
        // sample.
        if (!line.empty())
            lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// A table when its first line is a header, or when most lines have three or more fields.
bool looksLikeTable(const std::vector<std::string_view> &lines, char delimiter)
{
    WordListColumns columns;
    // A first line without the delimiter rules it out, whatever the later lines hold.
    if (lines.empty() || lines[0].find(delimiter) == std::string_view::npos)
        return false;
    if (WordListColumns::fromHeader(fieldsOf(lines[0], delimiter), &columns))
        return true;
    const auto wide = std::count_if(lines.begin(), lines.end(), [delimiter](std::string_view line) {
        return std::count(line.begin(), line.end(), delimiter) >= 2;
    });
    // More than half the lines need three or more fields: of 20 lines, 11 are needed and 10 is not
    // enough.
    return wide * 2 > long(lines.size());
}

} // namespace

Format detect(std::string_view startText, std::string_view fileName)
{
    const std::string ext = lowerExtension(fileName);
    if (ext == "csv")
        return Format::Csv;
    if (ext == "tsv" || ext == "tab")
        return Format::Tsv;
    const auto lines = firstLines(startText);
    if (looksLikeTable(lines, '\t'))
        return Format::Tsv;
    if (looksLikeTable(lines, ','))
        return Format::Csv;
    return Format::Lines;
}

const char *name(Format format)
{
    switch (format) {
    case Format::Auto: return "auto";
    case Format::Csv: return "CSV";
    case Format::Tsv: return "TSV";
    case Format::Lines: return "word list";
    }
    return "";
}

bool parse(std::string_view word, Format *format)
{
    static const std::pair<const char *, Format> names[] = {
        {"auto", Format::Auto}, {"csv", Format::Csv}, {"tsv", Format::Tsv}, {"lines", Format::Lines},
    };
    for (const auto &[text, value] : names) {
        if (word == text) {
            *format = value;
            return true;
        }
    }
    return false;
}

char delimiter(Format format)
{
    return format == Format::Tsv ? '\t' : ',';
}

} // namespace WordListFormat
