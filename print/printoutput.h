#pragma once

#include <QString>

#include "print/headertemplate.h"
#include "print/printjoboptions.h"

class CWordLib;
class PrintJob;
class QIODevice;
class QPageLayout;
class QPagedPaintDevice;
struct PrintSettings;

// Printing a library: the same pages on a printer and into a PDF.
namespace PrintOutput {

// The program's own texts for the header and footer fields, in GBK.
HeaderTemplate::FixedTexts programTexts();

// Begins job on device and prints its pages from to to (counted from 1; 0 for the last
// page). False when the device cannot be painted on.
bool print(QPagedPaintDevice &device, PrintJob &job, int from = 1, int to = 0);

// Pages from to to of job as a PDF document into device, on the paper of layout, at 600
// pixels per inch. False when it could not be painted.
bool printPdf(QIODevice &device, PrintJob &job, const QPageLayout &layout, int from = 1, int to = 0);

// The library (the lessons, blanks and order of options) as a PDF at path, on the
// application's paper at 600 pixels per inch, written as PdfTarget writes: whole, or not at
// all with an earlier file kept. On failure, error says why; a lesson range without entries
// prints nothing and fails.
bool printToPdf(const QString &path, const PrintSettings &settings, const CWordLib &library,
                QString *error = nullptr, const PrintJobOptions &options = {});

// The same on the named printer, or on the default printer when the name is empty, without
// a dialog.
bool printOnPrinter(const QString &printerName, const PrintSettings &settings, const CWordLib &library,
                    QString *error = nullptr, const PrintJobOptions &options = {});

} // namespace PrintOutput
