#include "find/textreplacer.h"

#include <vector>

#include "model/libraryeditor.h"
#include "model/worditem.h"

namespace {

constexpr EntryStream::Field kFields[] = {EntryStream::Field::Word, EntryStream::Field::Phonetic,
                                          EntryStream::Field::Meaning};

std::string_view textOf(const CWordItem &item, int fieldNumber)
{
    return fieldNumber == 1 ? item.word() : fieldNumber == 2 ? item.phonetic() : item.meaning();
}

} // namespace

TextReplacer::TextReplacer(const TextQuery &query, Replacement replacement)
    : m_query(query), m_replacement(std::move(replacement))
{
}

// Every result is made and checked before the first is stored, so a refusal leaves the
// library as it was; the stores then go in one operation.
TextReplacer::Outcome TextReplacer::replaceAll(LibraryEditor &editor, EntryList list) const
{
    Outcome outcome;
    if (m_query.isEmpty())
        return outcome;
    static const std::string none;
    std::vector<Change> changes;
    for (size_t i = 0; i < list.size(); ++i) {
        for (int f = 1; f <= 3; ++f) {
            const std::optional<std::string> &replacement = f == 2 ? m_replacement.codes : m_replacement.gbk;
            std::string result;
            const int found = replaceIn(textOf(*list[i], f), f, replacement ? *replacement : none, &result);
            if (found == 0)
                continue;
            const Refusal refusal = check(f, replacement ? &*replacement : nullptr, result);
            if (refusal != Refusal::None)
                return {0, refusal, int(i), kFields[f - 1]};
            outcome.count += found;
            changes.push_back({int(i), kFields[f - 1], std::move(result)});
        }
    }
    if (changes.empty())
        return outcome;
    const LibraryEditor::Operation operation(editor);
    for (const Change &change : changes)
        editor.setText(change.item, change.field, change.text);
    return outcome;
}

int TextReplacer::replaceIn(std::string_view field, int fieldNumber, const std::string &replacement,
                            std::string *result) const
{
    int count = 0;
    size_t from = 0, position = 0, length = 0;
    GbkPattern::Walk walk;
    while (m_query.findIn(field, fieldNumber, from, &position, &length, &walk) && length > 0) {
        if (count++ == 0)
            result->reserve(field.size());
        result->append(field.substr(from, position - from));
        result->append(replacement);
        from = position + length;
    }
    if (count > 0)
        result->append(field.substr(from));
    return count;
}

TextReplacer::Refusal TextReplacer::check(int fieldNumber, const std::string *replacement,
                                          const std::string &result) const
{
    if (!replacement)
        return fieldNumber == 2 ? Refusal::NoPhoneticCode : Refusal::NotGbk;
    return EntryStream::textIsStorable(result) ? Refusal::None : Refusal::NotStorable;
}
