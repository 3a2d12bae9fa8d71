#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Where something is in the CSV text: 1-based line, and 1-based column counted in
// characters (not bytes) so that it matches what an editor shows for UTF-8 text.
struct CsvPosition
{
    int line = 1;
    int column = 1;
};

struct CsvField
{
    std::string text;
    CsvPosition at;
    std::string_view raw;   // the field as the data has it, quotes and all
};

// Where the byte at offset in field.text stands in the data.
CsvPosition positionInField(const CsvField &field, size_t offset);

struct CsvRecord
{
    std::vector<CsvField> fields;
    CsvPosition end;   // where the record's line end (or the data) ends it
};

struct CsvError
{
    CsvPosition at;
    std::string message;
};

// Reads RFC 4180 records one by one. Line ends are LF or CRLF; a UTF-8 byte order mark
// at the start is skipped, and so are blank lines at the end, which spreadsheets tend to
// leave. Quoted fields keep their line breaks byte for byte. Data that looks like UTF-16 is
// refused as such rather than parsed as garbage. The delimiter is a comma, or a tab for the
// tab-separated text that spreadsheets copy (quoted the same way).
class CsvReader
{
public:
    // atStart: the data begins the text, where a byte order mark or UTF-16 would show.
    explicit CsvReader(std::string_view data, bool atStart = true, char delimiter = ',');

    // A UTF-16 byte order mark, or a first character with a zero byte beside it, as every
    // ASCII character has in UTF-16 and none has in UTF-8.
    static bool looksLikeUtf16(std::string_view data);

    // False at the end of the data or after an error; failed() tells which.
    bool next(CsvRecord *record);
    bool failed() const { return m_failed; }
    // The text as a whole was refused (it looks like UTF-16): no record of it can be read.
    bool refusedWhole() const { return m_refusedWhole; }
    const CsvError &error() const { return m_error; }

    // After an error in a record, goes on with the line after the one that record started
    // on, so that one broken record costs no more than its first line. False when the data
    // was refused as a whole (UTF-16; failed() stays true) or nothing is left.
    bool recover();

private:
    bool atEnd() const { return m_pos >= m_data.size(); }
    bool onlyBlankLinesLeft() const;
    char peek(size_t ahead = 0) const;
    bool atLineEnd() const;
    void advance();
    bool fail(CsvPosition at, std::string message);
    bool readPlain(std::string *text);
    bool readQuoted(std::string *text);

    std::string_view m_data;
    char m_delimiter;
    size_t m_pos = 0;
    size_t m_recordStart = 0;
    CsvPosition m_recordAt;
    bool m_refusedWhole = false;
    CsvPosition m_here;
    bool m_failed = false;
    CsvError m_error;
};
