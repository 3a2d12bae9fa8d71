#pragma once

#include <array>
#include <cstddef>
#include <ctime>
#include <string>
#include <string_view>

class CWordLibFileHeader;

// Header and footer templates: plain text with fields written as a name between two
// "#" signs ("#LibName#"). Texts are GBK bytes, as the library keeps them. Nothing here
// needs Qt.
namespace HeaderTemplate {

// The fields in the order names are matched; names ignore case.
enum Field { LibType, LibName, WordsTotal, SoftDesc, SoftName, Copyright, Date, Time, Home, Email, FieldCount };

// The name of each field as a template writes it.
const char *fieldName(Field field);

// The values of the fields for one print job: computed once, so that every page shows
// the same date and time.
using Values = std::array<std::string, FieldCount>;

// The program's own texts that some fields give, in GBK.
struct FixedTexts
{
    std::string softDesc, softName, copyright, home, email;
};

Values valuesFor(const CWordLibFileHeader &header, size_t wordCount, std::time_t now, const FixedTexts &fixed);

// One left-to-right scan: text outside fields is copied, a known field gives its value,
// an unknown one vanishes with its signs, and a field left open drops the rest.
std::string expand(std::string_view pattern, const Values &values);

// Local time in strftime's pattern; empty when it cannot be had.
std::string formatLocalTime(std::time_t when, const char *pattern);

} // namespace HeaderTemplate
