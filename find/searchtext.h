#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "find/findoptions.h"
#include "find/gbkpattern.h"
#include "model/entrylist.h"
#include "model/entrystream.h"

// A text searched for in the word, transcription and meaning of entries, one occurrence at
// a time. Words and meanings are searched in their GBK bytes (see GbkPattern), and a match
// never starts on the second byte of a double-byte character; transcriptions in their
// symbol form, one symbol per stored code. Case-sensitive unless the options say otherwise.
// Standard library only.
class TextQuery
{
public:
    // gbk: the text as words and meanings store it, or nothing when GBK cannot hold it (then
    // only transcriptions can match). symbols: the same text in UTF-8.
    TextQuery(std::optional<std::string> gbk, std::string symbols, FindOptions options = {});

    bool isEmpty() const { return m_symbols.empty() && (!m_gbk || m_gbk->size() == 0); }

    // Where the text first occurs in a field (1 word, 2 transcription, 3 meaning) at or
    // after from, in stored bytes, and how many stored bytes it covers. Searches of one
    // field from growing starts may share a walk (see GbkPattern).
    bool findIn(std::string_view field, int fieldNumber, size_t from, size_t *position, size_t *length,
                GbkPattern::Walk *walk = nullptr) const;

private:
    bool findInCodes(std::string_view codes, size_t from, size_t *position, size_t *length) const;
    bool standsAlone(std::string_view codes, size_t at, size_t length) const;

    std::optional<GbkPattern> m_gbk;
    std::string m_symbols;
    FindOptions m_options;
    std::array<bool, 256> m_codeCanStart{};   // codes whose symbol begins the text
};

struct TextMatch
{
    int item = -1;
    int field = 0;            // 1 word, 2 transcription, 3 meaning
    size_t position = 0;      // in stored bytes of the field
    size_t length = 0;        // stored bytes the occurrence covers
    size_t fieldLength = 0;   // stored bytes of the whole field
};

// Where a search starts: an entry, a field and a byte offset in it.
struct TextPosition
{
    int item = 0;
    int field = 1;
    size_t offset = 0;
};

// What a search tells the user on its way.
enum class SearchNotice {
    WrappedAtEnd,     // "已搜索到词库末尾处！": going on from the first entry
    WrappedAtStart,   // "已搜索到词库起始处！": going on from the last entry
    NextAtStart,      // "已搜索到词库结尾！": the next search starts at the first entry
    NextAtEnd,        // "已搜索到词库开头！": the next search starts at the last entry
};
using SearchNotify = std::function<void(SearchNotice)>;

// The next occurrence from the position, downward (entries forward, fields word,
// transcription, meaning) or upward (backward, meaning to word), wrapping round the
// library at most once. Occurrences inside one field are found left to right. A start
// beyond the library starts again at its first entry (downward) or its last (upward).
// False when the library does not hold the text.
bool SearchText(EntryList list, const TextQuery &query, bool down, TextPosition from,
                TextMatch *match, const SearchNotify &notify);

// Where the search after a match starts: right after the occurrence, or at the next field
// when the occurrence ends its field; past the library's end it starts at the other end.
TextPosition PositionAfter(const TextMatch &match, size_t occurrenceLength, bool down, int entryCount,
                           const SearchNotify &notify);
