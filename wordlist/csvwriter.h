#pragma once

#include <string>
#include <string_view>
#include <vector>

// Writes RFC 4180 records, each ended by a single LF. A field is quoted when it holds
// the delimiter (a comma, or a tab for tab-separated text), a quote, CR or LF; quotes
// inside are doubled.
class CsvWriter
{
public:
    explicit CsvWriter(std::string *out, char delimiter = ',') : m_out(out), m_delimiter(delimiter) {}

    void writeRecord(const std::vector<std::string> &fields);

    static bool needsQuotes(std::string_view field, char delimiter = ',');

private:
    void writeField(std::string_view field);

    std::string *m_out;
    char m_delimiter;
};
