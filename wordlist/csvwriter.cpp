/*
 * Appends records to the caller's string: fields are joined by the delimiter, each record is
 * closed by one LF, and writeField quotes only the fields that needsQuotes flags.
 */
#include "wordlist/csvwriter.h"

bool CsvWriter::needsQuotes(std::string_view field, char delimiter)
{
    // CR and LF are checked apart from the delimiter, so line breaks are quoted with a tab
    // delimiter too.
    return field.find_first_of("\"\r\n") != std::string_view::npos || field.find(delimiter) != std::string_view::npos;
}

void CsvWriter::writeRecord(const std::vector<std::string> &fields)
{
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            m_out->push_back(m_delimiter);
        writeField(fields[i]);
    }
    m_out->push_back('\n');
}

void CsvWriter::writeField(std::string_view field)
{
    if (!needsQuotes(field, m_delimiter)) {
        m_out->append(field);
        return;
    }
    m_out->push_back('"');
    for (const char c : field) {
        // Doubling: a"b is written as "a""b".
        if (c == '"')
            m_out->push_back('"');
        m_out->push_back(c);
    }
    m_out->push_back('"');
}
