/*
 * Maps entry parts to field indices, either in a fixed order (standard, wordAndMeaning) or from a
 * header row. Header texts are matched against a table of English and Chinese names after trimming
 * and ASCII lower-casing. m_fields holds -1 for an unmapped column; fieldsUsed and describe derive
 * from it, and width prefers the header's field count when one was set.
 */
#include "wordlist/wordlistcolumns.h"

#include <algorithm>
#include <cctype>

namespace {

struct HeaderName
{
    const char *text;
    WordListColumns::Column column;
};

// Lower case for ASCII; the Chinese names have no case.
const HeaderName kNames[] = {
    {"word", WordListColumns::Word},           {"words", WordListColumns::Word},
    {"headword", WordListColumns::Word},       {"english", WordListColumns::Word},
    {"单词", WordListColumns::Word},           {"词", WordListColumns::Word},
    {"词汇", WordListColumns::Word},           {"英文", WordListColumns::Word},
    {"phonetic", WordListColumns::Phonetic},   {"phonetics", WordListColumns::Phonetic},
    {"transcription", WordListColumns::Phonetic}, {"pronunciation", WordListColumns::Phonetic},
    {"ipa", WordListColumns::Phonetic},        {"音标", WordListColumns::Phonetic},
    {"发音", WordListColumns::Phonetic},
    {"meaning", WordListColumns::Meaning},     {"meanings", WordListColumns::Meaning},
    {"definition", WordListColumns::Meaning},  {"translation", WordListColumns::Meaning},
    {"chinese", WordListColumns::Meaning},     {"词义", WordListColumns::Meaning},
    {"释义", WordListColumns::Meaning},        {"意思", WordListColumns::Meaning},
    {"中文", WordListColumns::Meaning},        {"解释", WordListColumns::Meaning},
    {"lesson", WordListColumns::Lesson},       {"unit", WordListColumns::Lesson},
    {"课号", WordListColumns::Lesson},         {"课", WordListColumns::Lesson},
    {"课次", WordListColumns::Lesson},         {"单元", WordListColumns::Lesson},
};

std::string normalised(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    // A trailing \r is dropped too, for header text taken from a line ending in CRLF.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return c < 0x80 ? char(std::tolower(c)) : char(c); });
    return lower;
}

} // namespace

WordListColumns WordListColumns::standard()
{
    WordListColumns columns;
    for (int c = 0; c < ColumnCount; ++c)
        columns.m_fields[c] = c;
    return columns;
}

WordListColumns WordListColumns::wordAndMeaning()
{
    WordListColumns columns;
    columns.m_fields[Word] = 0;
    columns.m_fields[Meaning] = 1;
    return columns;
}

WordListColumns::Column WordListColumns::columnOf(std::string_view headerText)
{
    const std::string text = normalised(headerText);
    for (const HeaderName &name : kNames) {
        if (text == name.text)
            return name.column;
    }
    // ColumnCount doubles as "no column", and name() maps it to empty text.
    return ColumnCount;
}

const char *WordListColumns::name(Column column)
{
    static const char *const names[] = {"word", "phonetic", "meaning", "lesson"};
    return column < ColumnCount ? names[column] : "";
}

bool WordListColumns::fromHeader(const std::vector<std::string> &fields, WordListColumns *columns)
{
    WordListColumns found;
    int named = 0;
    for (size_t i = 0; i < fields.size(); ++i) {
        const Column column = columnOf(fields[i]);
        // A repeated name keeps its first field, and later ones are listed as ignored along with
        // non-blank unknown names. Blank header cells are dropped silently.
        if (column == ColumnCount || found.m_fields[column] >= 0) {
            if (!normalised(fields[i]).empty() || column != ColumnCount)
                found.m_ignored.push_back(int(i));
            continue;
        }
        found.m_fields[column] = int(i);
        ++named;
    }
    // "word, notes" names only the word and is not a header, so a list whose first entry is "word"
    // keeps it as an entry. "word, meaning" gives named 2 and passes.
    if (found.m_fields[Word] < 0 || named < 2)
        return false;
    found.m_bHeader = true;
    found.m_width = int(fields.size());
    *columns = found;
    return true;
}

int WordListColumns::fieldsUsed() const
{
    int used = 0;
    // Unmapped columns hold -1 and add nothing; with word at 0 and meaning at 1 the result is 2.
    for (int field : m_fields)
        used = std::max(used, field + 1);
    return used;
}

std::string WordListColumns::describe() const
{
    std::string text;
    for (int i = 0; i < fieldsUsed(); ++i) {
        const auto at = std::find(m_fields.begin(), m_fields.end(), i);
        if (!text.empty())
            text += ", ";
        // Fields between mapped ones show as "(left out)": word at 0 and meaning at 2 gives "word,
        // (left out), meaning".
        text += at == m_fields.end() ? "(left out)" : name(Column(at - m_fields.begin()));
    }
    return text;
}
