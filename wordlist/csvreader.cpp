/*
 * Walks a string_view of CSV text, keeping a byte offset (m_pos) and a line and character column
 * (m_here) in step through advance(). next() reads one record field by field, choosing readQuoted
 * or readPlain by each field's first byte, then steps past the line end. Every parse fault goes
 * through fail(), which stores the position and message; next() then returns false until recover()
 * moves to the line after the failed record's first line. positionInField maps a byte offset in a
 * field's decoded text back to a position by replaying the field's raw bytes.
 */
#include "wordlist/csvreader.h"

namespace {

// Skipped only by a reader built at the start of the text.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isContinuationByte(char c)
{
    // Continuation bytes have 10 as their top two bits: the second byte of "é" (C3 A9) gives 0xA9
    // & 0xC0 = 0x80, so it adds no column.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Columns count characters: a UTF-8 continuation byte adds none.
void stepOver(char c, CsvPosition *at)
{
    if (c == '\n') {
        ++at->line;
        at->column = 1;
    } else if (!isContinuationByte(c)) {
        ++at->column;
    }
}

} // namespace

CsvPosition positionInField(const CsvField &field, size_t offset)
{
    CsvPosition at = field.at;
    // A quoted field's raw text starts with the opening quote, which takes a column but no byte of
    // field.text, so it is stepped over first.
    const bool quoted = !field.raw.empty() && field.raw[0] == '"';
    size_t i = 0;
    if (quoted)
        stepOver(field.raw[i++], &at);
    // Each text byte matches one raw byte, except a quote, which raw has doubled. For raw "a""b"
    // at column c, offset 2 steps over the opening quote, a and both quotes, which gives c+4, the
    // column of b. The loop also stops at the end of raw.
    for (size_t n = 0; n < offset && i < field.raw.size(); ++n) {
        if (quoted && field.raw[i] == '"')
            stepOver(field.raw[i++], &at);   // the first of a doubled quote
        stepOver(field.raw[i++], &at);
    }
    return at;
}

bool CsvReader::looksLikeUtf16(std::string_view data)
{
    if (data.substr(0, 2) == "\xFF\xFE" || data.substr(0, 2) == "\xFE\xFF")
        return true;
    // Failing a mark, a zero in either of the first two bytes counts; data shorter than two bytes
    // is never refused.
    return data.size() >= 2 && (data[0] == '\0' || data[1] == '\0');
}

CsvReader::CsvReader(std::string_view data, bool atStart, char delimiter)
    : m_data(data), m_delimiter(delimiter)
{
    // A reader over a later piece skips both checks, since a mark or UTF-16 start can only show at
    // the text's start.
    if (!atStart)
        return;
    if (looksLikeUtf16(m_data)) {
        // This keeps recover() from resuming, so failed() stays true for the whole text.
        m_refusedWhole = true;
        fail({}, "the file looks like UTF-16; save it as UTF-8");
    }
    else if (m_data.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        m_pos = kByteOrderMark.size();
}

char CsvReader::peek(size_t ahead) const
{
    // Past the end it gives '\0', so callers can look one or two bytes ahead without a bounds
    // check.
    return m_pos + ahead < m_data.size() ? m_data[m_pos + ahead] : '\0';
}

bool CsvReader::atLineEnd() const
{
    // A lone CR is not a line end here.
    return !atEnd() && (peek() == '\n' || (peek() == '\r' && peek(1) == '\n'));
}

void CsvReader::advance()
{
    stepOver(m_data[m_pos++], &m_here);
}

bool CsvReader::onlyBlankLinesLeft() const
{
    // Only LF and CRLF count as blank; any other byte, even a space or a lone CR, is content.
    for (size_t i = m_pos; i < m_data.size(); ++i) {
        if (m_data[i] == '\r' && i + 1 < m_data.size() && m_data[i + 1] == '\n')
            ++i;
        else if (m_data[i] != '\n')
            return false;
    }
    return true;
}

bool CsvReader::fail(CsvPosition at, std::string message)
{
    m_failed = true;
    m_error = {at, std::move(message)};
    return false;
}

bool CsvReader::next(CsvRecord *record)
{
    // For "a\n\n\n", one record is read, then next() returns false with failed() still false.
    if (m_failed || atEnd() || onlyBlankLinesLeft())
        return false;
    // The record's start, kept for recover().
    m_recordStart = m_pos;
    m_recordAt = m_here;
    record->fields.clear();
    for (;;) {
        CsvField field;
        field.at = m_here;
        const size_t start = m_pos;
        // An empty field, with a delimiter or line end straight away, takes readPlain and gives
        // "".
        const bool ok = peek() == '"' ? readQuoted(&field.text) : readPlain(&field.text);
        if (!ok)
            return false;
        // raw is a view into m_data, so it is valid only while the data is.
        field.raw = m_data.substr(start, m_pos - start);
        record->fields.push_back(std::move(field));
        record->end = m_here;
        // The data may end after the last field without a line end.
        if (atEnd())
            return true;
        // Both readers succeed only before a delimiter, a line end or the data's end, so anything
        // else here is a line end.
        if (peek() != m_delimiter)
            break;
        advance();
    }
    // Skips the CR of a CRLF, then the LF, which puts m_here at column 1 of the next line.
    if (peek() == '\r')
        advance();
    advance();
    return true;
}

// Finds the field's end in one pass over its bytes, then moves the position past them:
// a plain field holds no line break, so only the column moves.
bool CsvReader::readPlain(std::string *text)
{
    // For "ab,c" read from column 1, the scan stops at the comma with end 2, and the column
    // becomes 3.
    const size_t start = m_pos;
    size_t end = start;
    for (; end < m_data.size(); ++end) {
        const char c = m_data[end];
        if (c == m_delimiter || c == '\n' || c == '"' || c == '\r')
            break;
    }
    for (size_t i = start; i < end; ++i)
        m_here.column += !isContinuationByte(m_data[i]);
    m_pos = end;
    // A quote after plain text, as in ab"c, is refused rather than read as text.
    if (peek() == '"')
        return fail(m_here, "quote in a field that does not start with a quote");
    if (peek() == '\r' && peek(1) != '\n')
        return fail(m_here, "carriage return outside quotes and not before a line feed");
    text->assign(m_data.substr(start, end - start));
    return true;
}

bool CsvReader::readQuoted(std::string *text)
{
    // An unclosed field is reported at its opening quote, since the data's end says nothing of
    // where it went wrong.
    const CsvPosition opening = m_here;
    advance();
    for (;;) {
        if (atEnd())
            return fail(opening, "quoted field has no closing quote");
        // A doubled quote gives one literal quote, and a single quote closes the field. Line
        // breaks inside are copied as they are, and advance() counts them into m_here.
        if (peek() == '"') {
            advance();
            if (peek() != '"')
                break;
        }
        text->push_back(peek());
        advance();
    }
    // For "a"b, this fails at the b.
    if (!atEnd() && peek() != m_delimiter && !atLineEnd())
        return fail(m_here, "text after the closing quote of a field");
    return true;
}

bool CsvReader::recover()
{
    if (!m_failed || m_refusedWhole)
        return false;
    m_failed = false;
    // The search starts from the record's start, not from where the error was found.
    const size_t lineEnd = m_data.find('\n', m_recordStart);
    // With no line end left, the rest of the data is dropped, and next() then returns false.
    if (lineEnd == std::string_view::npos) {
        m_pos = m_data.size();
        return false;
    }
    m_pos = lineEnd + 1;
    // The line after the record's first line, at column 1.
    m_here = {m_recordAt.line + 1, 1};
    return !atEnd();
}
