#pragma once

#include <map>
#include <string>
#include <vector>

// What an import did, for people: how the file was read, how many entries came in, each row
// left out and why, and the transcriptions that were written otherwise than in the file.
class ImportReport
{
public:
    static constexpr size_t kRowsInFull = 20;

    struct Problem
    {
        int line = 0;
        int column = 0;
        std::string message;   // "meaning: "𡥧" (U+21967) cannot be stored in GBK"
        std::string advice;    // "this character has no GBK form ..."; may be empty
    };

    void setReading(std::string encoding, std::string format, std::string columns);
    // A row left out, with every problem found in it.
    void addSkippedRow(std::vector<Problem> problems);
    void addImported(size_t count) { m_imported += count; }
    void addNormalisation(const std::string &change) { ++m_normalised[change]; }
    void addReplaced(size_t characters) { m_replaced += characters; }
    void addNote(std::string note) { m_notes.push_back(std::move(note)); }

    size_t imported() const { return m_imported; }
    size_t skipped() const { return m_skipped; }
    // The problems of the first kRowsInFull rows left out.
    const std::vector<Problem> &problems() const { return m_problems; }
    const std::map<std::string, size_t> &normalisations() const { return m_normalised; }
    const std::string &encoding() const { return m_encoding; }
    const std::string &format() const { return m_format; }

    // "file:line:column: message; advice"
    static std::string problemLine(const std::string &source, const Problem &problem);
    // The whole report, one line each, each starting with the source's name.
    std::vector<std::string> lines(const std::string &source) const;
    std::string text(const std::string &source) const;

private:
    std::string m_encoding, m_format, m_columns;
    std::vector<Problem> m_problems;
    size_t m_rowsInFull = 0;
    std::vector<std::string> m_notes;
    std::map<std::string, size_t> m_normalised;
    size_t m_imported = 0;
    size_t m_skipped = 0;
    size_t m_replaced = 0;
};
