#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/lessonrange.h"

// What one print job chooses beyond the print settings: which lessons, which fields are left
// blank for a dictation sheet (默写), and the seed of a shuffled order. Chosen for a single job
// and never remembered: every new Print dialog, preview or command line starts from the
// defaults (all lessons, nothing blank, library order).
struct PrintJobOptions
{
    // The fields of an entry that a dictation sheet may leave blank.
    enum class Field { Word, Phonetic, Meaning };

    std::optional<LessonRange> lessons;    // none: every lesson
    bool blankWord = false;
    bool blankPhonetic = false;
    bool blankMeaning = false;
    std::optional<uint64_t> shuffleSeed;   // none: library order

    // Whether a layout prints this field as a ruled line in place of its text.
    bool isBlank(Field field) const;
    bool hasBlanks() const { return blankWord || blankPhonetic || blankMeaning; }
    bool isShuffled() const { return shuffleSeed.has_value(); }

    // "word,meaning": the blank fields by their names word, phonetic (or transcription) and
    // meaning, separated by commas; false for an unknown or missing name.
    bool setBlanks(std::string_view names);
    // Decimal, 0 to 18446744073709551615; false for anything else.
    static std::optional<uint64_t> parseSeed(std::string_view text);

    bool operator==(const PrintJobOptions &) const = default;
};
