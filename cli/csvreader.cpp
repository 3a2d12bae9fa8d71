/*
 * Splits CSV data into records of fields, each stamped with its line and column. next reads fields
 * through readPlain or readQuoted until it reaches a line end. Both readers move only through
 * advance, which is the only code that updates the position. The first failure sticks: every later
 * call to next returns false, and the error is kept.
 */
#include "cli/csvreader.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

CsvReader::CsvReader(std::string_view data) : m_data(data)
{
    // The skipped mark does not count as a column.
    if (m_data.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        m_pos = kByteOrderMark.size();
}

char CsvReader::peek(size_t ahead) const
{
    return m_pos + ahead < m_data.size() ? m_data[m_pos + ahead] : '\0';
}

bool CsvReader::atLineEnd() const
{
    return !atEnd() && (peek() == '\n' || (peek() == '\r' && peek(1) == '\n'));
}

void CsvReader::advance()
{
    const char c = m_data[m_pos++];
    if (c == '\n') {
        ++m_here.line;
        m_here.column = 1;
    } else if (!isContinuationByte(c)) {
        // Only lead and single bytes count, so after the two bytes of é the column has moved by
        // one.
        ++m_here.column;
    }
}

bool CsvReader::fail(CsvPosition at, std::string message)
{
    m_failed = true;
    m_error = {at, std::move(message)};
    return false;
}

bool CsvReader::next(CsvRecord *record)
{
    if (m_failed || atEnd())
        return false;
    record->fields.clear();
    for (;;) {
        CsvField field;
        field.at = m_here;
        const bool ok = peek() == '"' ? readQuoted(&field.text) : readPlain(&field.text);
        if (!ok)
            return false;
        record->fields.push_back(std::move(field));
        record->end = m_here;
        // A last line without an LF still yields its record.
        if (atEnd())
            return true;
        if (peek() != ',')
            break;
        advance();
    }
    // Reaching here means the field stopped at CRLF or LF, which both readers ensure.
    if (peek() == '\r')
        advance();
    advance();
    return true;
}

bool CsvReader::readPlain(std::string *text)
{
    const size_t start = m_pos;
    while (!atEnd() && peek() != ',' && !atLineEnd()) {
        if (peek() == '"')
            return fail(m_here, "quote in a field that does not start with a quote");
        if (peek() == '\r')
            return fail(m_here, "carriage return outside quotes and not before a line feed");
        advance();
    }
    text->assign(m_data.substr(start, m_pos - start));
    return true;
}

bool CsvReader::readQuoted(std::string *text)
{
    const CsvPosition opening = m_here;
    advance();
    for (;;) {
        if (atEnd())
            return fail(opening, "quoted field has no closing quote");
        if (peek() == '"') {
            // A doubled quote stays in the text as one quote: "a""b" reads as a"b.
            advance();
            if (peek() != '"')
                break;
        }
        text->push_back(peek());
        advance();
    }
    if (!atEnd() && peek() != ',' && !atLineEnd())
        return fail(m_here, "text after the closing quote of a field");
    return true;
}
