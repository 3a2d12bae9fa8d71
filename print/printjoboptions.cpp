/*
 * Turns the blank-field names and the seed text, as typed on a command line or in a widget, into
 * PrintJobOptions fields, and maps each Field to its blank flag.
 */
#include "print/printjoboptions.h"

#include <charconv>

bool PrintJobOptions::isBlank(Field field) const
{
    switch (field) {
    case Field::Word: return blankWord;
    case Field::Phonetic: return blankPhonetic;
    case Field::Meaning: return blankMeaning;
    }
    return false;
}

bool PrintJobOptions::setBlanks(std::string_view names)
{
    bool word = false, phonetic = false, meaning = false;
    size_t from = 0;
    // Because of <=, an empty text or a trailing comma gives an empty name, which is refused;
    // "word,meaning" reads "word", then "meaning" up to 12, and stops at from 13.
    while (from <= names.size()) {
        const size_t comma = std::min(names.find(',', from), names.size());
        const std::string_view name = names.substr(from, comma - from);
        if (name == "word")
            word = true;
        else if (name == "phonetic" || name == "transcription")
            phonetic = true;
        else if (name == "meaning")
            meaning = true;
        else
            return false;
        from = comma + 1;
    }
    // The flags change only after every name is known, so a refused text leaves the earlier choice
    // as it was.
    blankWord = word;
    blankPhonetic = phonetic;
    blankMeaning = meaning;
    return true;
}

std::optional<uint64_t> PrintJobOptions::parseSeed(std::string_view text)
{
    uint64_t seed = 0;
    const char *end = text.data() + text.size();
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    const auto [at, error] = std::from_chars(text.data(), end, seed);
    // A value above the 64-bit range comes back as an error, and any characters after the digits
    // are refused through at != end.
    if (error != std::errc() || at != end)
        return std::nullopt;
    return seed;
}
