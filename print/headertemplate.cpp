/*
 * Fills header and footer templates. valuesFor gathers every field's text for one job: the
 * library's category and name with trailing whitespace trimmed, the word count, the fixed program
 * texts, and the local date and time. expand then substitutes these into a pattern by scanning for
 * names between "#" signs, matching them against fieldName, whose table follows the Field enum's
 * order, so the two must stay aligned.
 */
#include "print/headertemplate.h"

#include <cstring>

#include "model/gbktext.h"
#include "model/wordlibfileheader.h"

namespace HeaderTemplate {

namespace {

template <size_t N>
std::string trimmedRight(const char (&field)[N])
{
    // strnlen stops at N, so a field that fills its array with no terminating zero is read only to
    // its end.
    std::string text(field, strnlen(field, N));
    const size_t end = text.find_last_not_of(" \t\r\n\f\v");
    // An empty or all-whitespace field gives npos, and erasing from 0 leaves an empty string.
    text.erase(end == std::string::npos ? 0 : end + 1);
    return text;
}

} // namespace

const char *fieldName(Field field)
{
    static const char *const names[FieldCount] = {
        "LibType", "LibName", "WordsTotal", "SoftDesc", "SoftName",
        "Copyright", "Date", "Time", "Home", "E-mail",
    };
    // No range check: field must be below FieldCount.
    return names[field];
}

std::string formatLocalTime(std::time_t when, const char *pattern)
{
    std::tm local{};
    char buffer[128];
    if (!localtime_r(&when, &local))
        return std::string();
    // strftime returns 0 when the result does not fit the 128-byte buffer, which gives an empty
    // string here too.
    const size_t length = std::strftime(buffer, sizeof buffer, pattern, &local);
    return std::string(buffer, length);
}

Values valuesFor(const CWordLibFileHeader &header, size_t wordCount, std::time_t now, const FixedTexts &fixed)
{
    Values values;
    values[LibType] = trimmedRight(header.m_szCategory);
    values[LibName] = trimmedRight(header.m_szName);
    values[WordsTotal] = std::to_string(wordCount);
    values[SoftDesc] = fixed.softDesc;
    values[SoftName] = fixed.softName;
    values[Copyright] = fixed.copyright;
    // "%y" gives a two-digit year.
    values[Date] = formatLocalTime(now, "%y-%m-%d");
    values[Time] = formatLocalTime(now, "%H:%M");
    values[Home] = fixed.home;
    values[Email] = fixed.email;
    return values;
}

std::string expand(std::string_view pattern, const Values &values)
{
    std::string out;
    std::string name;
    bool inField = false;
    for (const char c : pattern) {
        if (c != '#') {
            (inField ? name : out) += c;
        } else if (!inField) {
            inField = true;
            name.clear();
        } else {
            inField = false;
            for (int f = 0; f < FieldCount; ++f) {
                // The first name matching without regard to case wins; a name matching none adds
                // nothing. "p#libname#q" gives "p", the LibName value, then "q"; "##" gives an
                // empty name, which matches nothing, so both signs vanish.
                if (GbkText::equalsIgnoringCase(name, fieldName(Field(f)))) {
                    out += values[size_t(f)];
                    break;
                }
            }
        }
    }
    return out;
}

} // namespace HeaderTemplate
