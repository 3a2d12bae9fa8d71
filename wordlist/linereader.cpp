/*
 * Splits a plain word list into records one line at a time. Each record holds the word and, when
 * the line has a first tab or else a first comma, the rest of the line as a second field. Columns
 * count characters rather than bytes, so a problem points where a reader sees it.
 */
#include "wordlist/linereader.h"

namespace {

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx), so "né" is three bytes but
// two characters.
int characters(std::string_view text)
{
    int count = 0;
    for (const char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

CsvField fieldOf(std::string_view text, int line, int column)
{
    CsvField field;
    field.text.assign(text);
    field.at = {line, column};
    field.raw = text;
    return field;
}

} // namespace

LineReader::LineReader(std::string_view data, bool atStart) : m_data(data)
{
    // Only the first piece is checked, because later pieces start mid-file, where a byte order
    // mark or UTF-16 text cannot begin.
    if (!atStart)
        return;
    if (CsvReader::looksLikeUtf16(m_data)) {
        m_failed = true;
        m_error = {{}, "the file looks like UTF-16; save it as UTF-8"};
    } else if (m_data.substr(0, 3) == "\xEF\xBB\xBF") {
        m_pos = 3;
    }
}

bool LineReader::next(CsvRecord *record)
{
    if (m_failed || m_pos >= m_data.size())
        return false;
    const size_t end = m_data.find('\n', m_pos);
    std::string_view line = m_data.substr(m_pos, end == std::string_view::npos ? std::string_view::npos : end - m_pos);
    m_pos = end == std::string_view::npos ? m_data.size() : end + 1;
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    record->fields.clear();
    size_t split = line.find('\t');
    if (split == std::string_view::npos)
        split = line.find(',');
    if (split == std::string_view::npos) {
        record->fields.push_back(fieldOf(line, m_line, 1));
    } else {
        const std::string_view word = line.substr(0, split);
        record->fields.push_back(fieldOf(word, m_line, 1));
        // The meaning's column is one past the separator: the word "cat" puts it at 3 + 2 = 5.
        record->fields.push_back(fieldOf(line.substr(split + 1), m_line, characters(word) + 2));
    }
    record->end = {m_line, characters(line) + 1};
    ++m_line;
    return true;
}
