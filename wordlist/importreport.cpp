/*
 * Gathers counts and problems while an import runs, then turns them into one-line messages that
 * start with the source's name. Every skipped row is counted, but problems are kept only for the
 * first kRowsInFull of them, and lines() sums up the rest in one line. Normalisations are counted
 * by their change text and listed most frequent first.
 */
#include "wordlist/importreport.h"

#include <algorithm>

namespace {

std::string plural(size_t count, const char *one, const char *many)
{
    // plural(1, "entry", "entries") gives "1 entry", and a count of 0 gives "0 entries".
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

} // namespace

void ImportReport::setReading(std::string encoding, std::string format, std::string columns)
{
    m_encoding = std::move(encoding);
    m_format = std::move(format);
    m_columns = std::move(columns);
}

void ImportReport::addSkippedRow(std::vector<Problem> problems)
{
    ++m_skipped;
    // Beyond kRowsInFull rows, the row is still counted in m_skipped, but its problems are dropped
    // and the kept list stops growing.
    if (m_rowsInFull == kRowsInFull)
        return;
    ++m_rowsInFull;
    for (Problem &problem : problems)
        m_problems.push_back(std::move(problem));
}

std::string ImportReport::problemLine(const std::string &source, const Problem &problem)
{
    std::string line = source + ":" + std::to_string(problem.line) + ":" + std::to_string(problem.column) + ": "
        + problem.message;
    // With empty advice, no trailing "; " is added.
    if (!problem.advice.empty())
        line += "; " + problem.advice;
    return line;
}

std::vector<std::string> ImportReport::lines(const std::string &source) const
{
    std::vector<std::string> out;
    const std::string where = source + ": ";
    // When no columns were set, the ": " and the columns part are left out.
    out.push_back(where + "read as " + m_encoding + ", " + m_format + (m_columns.empty() ? "" : ": " + m_columns));
    for (const std::string &note : m_notes)
        out.push_back(where + note);
    std::string counts = plural(m_imported, "entry", "entries") + " imported";
    if (m_skipped > 0)
        counts += ", " + plural(m_skipped, "row", "rows") + " left out";
    out.push_back(where + counts);
    for (const Problem &problem : m_problems)
        out.push_back(problemLine(source, problem));
    // With 25 rows skipped, 20 are given in full, and this line says "... and 5 more rows left
    // out".
    if (m_skipped > m_rowsInFull)
        out.push_back(where + "... and " + plural(m_skipped - m_rowsInFull, "more row", "more rows") + " left out");
    if (m_replaced > 0)
        out.push_back(where + plural(m_replaced, "character", "characters") + " without a GBK form written as \"?\"");
    if (!m_normalised.empty()) {
        std::vector<std::pair<std::string, size_t>> changes(m_normalised.begin(), m_normalised.end());
        // The copy starts in the map's key order, and a stable sort keeps changes with equal
        // counts in that alphabetical order.
        std::stable_sort(changes.begin(), changes.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
        std::string text = where + "transcriptions normalised:";
        // The first change follows the colon after a space, and each later one follows ", ".
        for (size_t i = 0; i < changes.size(); ++i)
            text += (i ? ", " : " ") + changes[i].first + " in " + plural(changes[i].second, "entry", "entries");
        out.push_back(text);
    }
    return out;
}

std::string ImportReport::text(const std::string &source) const
{
    std::string text;
    // Every line ends with LF, the last one included.
    for (const std::string &line : lines(source))
        text += line + "\n";
    return text;
}
