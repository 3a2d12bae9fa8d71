#include "find/textreplacer.h"

#include <vector>

#include "model/libraryeditor.h"
#include "model/undostep.h"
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

// Every field is checked before the first is stored, so a refusal leaves the library as it
// was; the stores then go in one operation, each result made in one reused buffer.
TextReplacer::Outcome TextReplacer::replaceAll(LibraryEditor &editor, EntryList list) const
{
    Outcome outcome;
    if (m_query.isEmpty())
        return outcome;
    std::vector<std::pair<int, int>> fields;   // entry and field number of each field to change
    for (size_t i = 0; i < list.size(); ++i) {
        for (int f = 1; f <= 3; ++f) {
            const int found = count(textOf(*list[i], f), f);
            if (found == 0)
                continue;
            const Refusal refusal = check(f, textOf(*list[i], f));
            if (refusal != Refusal::None)
                return {0, refusal, int(i), kFields[f - 1]};
            outcome.count += found;
            fields.emplace_back(int(i), f);
        }
    }
    if (fields.empty())
        return outcome;
    const LibraryEditor::Operation operation(editor, StepNames::kReplaceAll);
    std::string result;
    for (const auto &[item, f] : fields) {
        result.clear();
        replaceIn(textOf(*list[size_t(item)], f), f, f == 2 ? *m_replacement.codes : *m_replacement.gbk, &result);
        editor.setText(item, kFields[f - 1], result);
    }
    return outcome;
}

int TextReplacer::count(std::string_view field, int fieldNumber) const
{
    int found = 0;
    size_t from = 0, position = 0, length = 0;
    GbkPattern::Walk walk;
    while (m_query.findIn(field, fieldNumber, from, &position, &length, &walk) && length > 0) {
        ++found;
        from = position + length;
    }
    return found;
}

int TextReplacer::replaceIn(std::string_view field, int fieldNumber, const std::string &replacement,
                            std::string *result) const
{
    int found = 0;
    size_t from = 0, position = 0, length = 0;
    GbkPattern::Walk walk;
    while (m_query.findIn(field, fieldNumber, from, &position, &length, &walk) && length > 0) {
        ++found;
        result->append(field.substr(from, position - from));
        result->append(replacement);
        from = position + length;
    }
    if (found > 0)
        result->append(field.substr(from));
    return found;
}

// The parts of the field kept and the replacement put in between make the result; only a
// field that holds the mark already needs its result made to tell.
TextReplacer::Refusal TextReplacer::check(int fieldNumber, std::string_view field) const
{
    const std::optional<std::string> &replacement = fieldNumber == 2 ? m_replacement.codes : m_replacement.gbk;
    if (!replacement)
        return fieldNumber == 2 ? Refusal::NoPhoneticCode : Refusal::NotGbk;
    if (!EntryStream::textIsStorable(*replacement))
        return Refusal::NotStorable;
    if (EntryStream::textIsStorable(field))
        return Refusal::None;
    std::string result;
    replaceIn(field, fieldNumber, *replacement, &result);
    return EntryStream::textIsStorable(result) ? Refusal::None : Refusal::NotStorable;
}
