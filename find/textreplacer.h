#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "find/searchtext.h"
#include "model/entrylist.h"
#include "model/entrystream.h"

class LibraryEditor;

// Replace All: every occurrence of a text in the words, transcriptions and meanings of a
// library, found in one pass over the original texts (a replacement is never searched
// again) and stored as one library-editor operation. Nothing changes when one result could
// not be stored; the first such entry and field are named instead. Standard library only.
class TextReplacer
{
public:
    // The replacement as each field stores it: GBK bytes for words and meanings, codes of the
    // phonetic font for transcriptions; nothing where the replacement has no such form.
    struct Replacement
    {
        std::optional<std::string> gbk;
        std::optional<std::string> codes;
    };
    enum class Refusal {
        None,
        NotGbk,           // the text put into a word or meaning is not GBK
        NoPhoneticCode,   // a symbol put into a transcription has no code
        NotStorable,      // the result holds the file's field mark "$"
    };
    struct Outcome
    {
        int count = 0;                // occurrences replaced; 0 when refused
        Refusal refusal = Refusal::None;
        int item = -1;                // 0-based, the first entry refused
        EntryStream::Field field = EntryStream::Field::Word;
    };

    TextReplacer(const TextQuery &query, Replacement replacement);

    Outcome replaceAll(LibraryEditor &editor, EntryList list) const;

private:
    // How many occurrences the field holds.
    int count(std::string_view field, int fieldNumber) const;
    // The field with every occurrence replaced, appended to result; how many there were.
    int replaceIn(std::string_view field, int fieldNumber, const std::string &replacement, std::string *result) const;
    // Whether the field, with its occurrences replaced, can be stored.
    Refusal check(int fieldNumber, std::string_view field) const;

    const TextQuery &m_query;
    Replacement m_replacement;
};
