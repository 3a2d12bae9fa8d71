#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Lessons first to last, both included; a lesson number is the entry's 16-bit 课号.
struct LessonRange
{
    uint16_t first = 0;
    uint16_t last = 0;

    bool contains(uint16_t lesson) const { return lesson >= first && lesson <= last; }
    // "7" or "3-5".
    std::string text() const;
    // "7" or "3-5": decimal lesson numbers from 0 to 65535, the first not past the last;
    // nothing for anything else.
    static std::optional<LessonRange> parse(std::string_view text);

    bool operator==(const LessonRange &) const = default;
};
