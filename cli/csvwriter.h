#pragma once

#include <string>
#include <string_view>
#include <vector>

// Writes RFC 4180 records, each ended by a single LF. A field is quoted when it holds
// a comma, a quote, CR or LF; quotes inside are doubled.
class CsvWriter
{
public:
    explicit CsvWriter(std::string *out) : m_out(out) {}

    void writeRecord(const std::vector<std::string> &fields);

    static bool needsQuotes(std::string_view field);

private:
    void writeField(std::string_view field);

    std::string *m_out;
};
