#pragma once

#include <QString>
#include <cstddef>
#include <vector>

#include "print/printjoboptions.h"

class CWordLib;
class PrintJob;
class QPrinter;
class QWidget;
struct PrintSettings;

// The Print and Print Preview commands on the application's printer: the page estimate,
// the Print dialog, and the chosen pages or selected entries printed; or the preview,
// whose Print button leads to the same dialog.
class LibraryPrinting
{
public:
    // selected: 0-based positions of the selected entries, in any order; may be empty.
    LibraryPrinting(const PrintSettings &settings, const CWordLib &library, std::vector<size_t> selected);

    // The Print dialog, then the printing; false when cancelled or when printing failed
    // (the user has been told).
    bool print(QWidget *parent);
    // The preview; its Print button goes on to print(). False when nothing was printed.
    bool preview(QWidget *parent);
    // The lessons, blanks and shuffle the next dialog starts with: the defaults unless set.
    void setOptions(const PrintJobOptions &options) { m_options = options; }

    // "第 3 至 5 课没有单词，没有打印。": the message for a lesson range with no entries.
    static QString emptyRangeMessage(const LessonRange &range);

private:
    bool printToFile(QWidget *parent, QPrinter &printer, PrintJob &job, int from, int to);
    bool printsNothing(QWidget *parent, const PrintJobOptions &options, bool selectionOnly) const;

    const PrintSettings &m_settings;
    const CWordLib &m_library;
    std::vector<size_t> m_selected;
    PrintJobOptions m_options;
};
