#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "print/printjoboptions.h"
#include "print/printsettings.h"

// What the program's arguments ask for: the library to open, and the switches. An argument
// that names an existing file is always a file, since a Linux path may begin with a slash.
// Otherwise a slash and letters ("/x"), or anything starting with a dash ("-x", "--xx"), is a
// switch; a switch the program does not know is left out with a note. The first remaining
// argument is the library.
class CommandLineInfo
{
public:
    // arguments: as QCoreApplication::arguments() gives them, the program's name first.
    explicit CommandLineInfo(const QStringList &arguments);

    // Empty when no library is named.
    const QString &libraryPath() const { return m_libraryPath; }
    // "/dp": another program hands the library over to be printed.
    bool handOver() const { return m_handOver; }
    // "--print-pdf OUT.pdf": print the library into OUT.pdf and end, without a window.
    bool printPdf() const { return m_bPrintPdf; }
    const QString &printPdfPath() const { return m_printPdfPath; }
    // "--force": an existing file that is not a PDF may be replaced by the PDF.
    bool force() const { return m_bForce; }
    // Why the arguments make no command the program can carry out; empty when they do.
    const QString &usageProblem() const { return m_usageProblem; }
    // "/p LIBRARY": print on the default printer without a dialog, then end; "/pt LIBRARY
    // PRINTER": the same on the named printer (the argument after the library).
    bool directPrint() const { return m_directPrint; }
    const QString &printerName() const { return m_printerName; }
    // "--layout list|table": the layout --print-pdf, /p and /pt print in, instead of the one
    // last chosen in page setup, for this print only.
    std::optional<PrintSettings::Layout> printLayout() const { return m_printLayout; }
    // "--lessons 3-5" (or "--lessons 7"), "--blank word,meaning", "--shuffle SEED": the lessons,
    // blank fields and shuffled order of a print without a window.
    const PrintJobOptions &jobOptions() const { return m_jobOptions; }
    // One line for standard error per argument left out.
    const QStringList &notes() const { return m_notes; }

private:
    enum class Switch { NotASwitch, Unknown, HandOver, PrintPdf, Force, Print, PrintTo, Layout, Lessons, Blank, Shuffle };
    static Switch switchOf(const QString &argument);
    void checkPrintPdf();
    void takeLayout(const QString &value);
    // The value after a job option's switch (null when there is none) into m_jobOptions;
    // the problem when it is missing or wrong, else empty.
    QString takeJobOption(Switch option, const QString &name, const QString *value);

    QString m_libraryPath;
    bool m_handOver = false;
    bool m_bPrintPdf = false;
    QString m_printPdfPath;
    bool m_bForce = false;
    QString m_usageProblem;
    bool m_directPrint = false;
    bool m_printToNamed = false;
    QString m_printerName;
    std::optional<PrintSettings::Layout> m_printLayout;
    QStringList m_notes;
    PrintJobOptions m_jobOptions;
    bool m_bJobOptions = false;
};
