/*
 * Turns lesson ranges into text such as "7" or "3-5" and back. Each side is parsed as a plain
 * decimal number of at most five digits.
 */
#include "model/lessonrange.h"

#include <charconv>

namespace {

std::optional<uint16_t> lessonNumber(std::string_view text)
{
    unsigned value = 0;
    const char *end = text.data() + text.size();
    // Five digits keep from_chars inside the unsigned range; the 65535 check then narrows the
    // value to a lesson number.
    if (text.empty() || text.size() > 5 || text.front() == '+')
        return std::nullopt;
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end || value > 65535)
        return std::nullopt;
    return uint16_t(value);
}

} // namespace

std::string LessonRange::text() const
{
    return first == last ? std::to_string(first) : std::to_string(first) + "-" + std::to_string(last);
}

std::optional<LessonRange> LessonRange::parse(std::string_view text)
{
    const size_t dash = text.find('-');
    const std::optional<uint16_t> first = lessonNumber(text.substr(0, dash));
    // Without a dash, both ends are the same number. "3-" fails on its empty right side, "3-4-5"
    // fails because "4-5" is not read to its end, and "5-3" fails the order check.
    const std::optional<uint16_t> last = dash == std::string_view::npos ? first : lessonNumber(text.substr(dash + 1));
    if (!first || !last || *first > *last)
        return std::nullopt;
    return LessonRange{*first, *last};
}
