/*
 * Prints a library's pages on a QPagedPaintDevice, either as a PDF or on a named or default
 * printer, without a dialog. Both printToPdf and printOnPrinter first refuse a lesson range that
 * holds no entries, then build a PrintJob with the program's texts and options. Both hand the job
 * to print, which begins the job on the device and draws the page range. Errors are reported
 * through an optional QString pointer.
 */
#include "print/printoutput.h"

#include <QFile>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>

#include "model/atomicfile.h"
#include "platform/maker.h"
#include "platform/printersettings.h"
#include "platform/textcodec.h"
#include "print/pdftarget.h"
#include "print/printedentries.h"
#include "print/printjob.h"

namespace PrintOutput {

namespace {

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// A lesson range that holds no entries: nothing to print.
bool refusedAsEmpty(const CWordLib &library, const PrintJobOptions &options, QString *error)
{
    // Only a set lesson range can be refused. Without a range the check is skipped and choose is
    // not called.
    if (!options.lessons || !PrintedEntries::choose(library, nullptr, options).empty())
        return false;
    setError(error, QStringLiteral("lessons %1 hold no entries; nothing was printed")
                        .arg(QString::fromStdString(options.lessons->text())));
    return true;
}

} // namespace

HeaderTemplate::FixedTexts programTexts()
{
    using TextCodec::programText;
    return {programText("大型单词学习及记忆软件"), programText("《翰墨星舟》"), programText(Maker::kCopyright),
            Maker::kHomepage, Maker::kEmail};
}

bool print(QPagedPaintDevice &device, PrintJob &job, int from, int to)
{
    // begin must come before pageCount, which measures every entry against this device's fonts.
    job.begin(device, std::time(nullptr));
    // Counted from 1: from 0 becomes 1, and to 0 means the last page. With 5 pages, to 9 becomes 5
    // and to less than from becomes from.
    const int first = std::clamp(from, 1, job.pageCount());
    const int last = to <= 0 ? job.pageCount() : std::clamp(to, first, job.pageCount());
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (int page = first; page <= last; ++page) {
        // Only pages after the first need a new page, since painter.begin already opened one.
        if (page > first)
            device.newPage();
        job.drawPage(painter, page);
    }
    // The result of end decides success, since a device can fail while finishing the output.
    return painter.end();
}

bool printPdf(QIODevice &device, PrintJob &job, const QPageLayout &layout, int from, int to)
{
    QPdfWriter pdf(&device);
    pdf.setResolution(PrinterSettings::kResolution);
    pdf.setPageLayout(layout);
    pdf.setCreator(QStringLiteral("Lexicarium"));
    return print(pdf, job, from, to);
}

bool printToPdf(const QString &path, const PrintSettings &settings, const CWordLib &library, QString *error,
                const PrintJobOptions &options)
{
    if (refusedAsEmpty(library, options, error))
        return false;
    PrintJob job(settings, library, programTexts());
    job.setOptions(options);
    const QPageLayout layout = PrinterSettings::printer().pageLayout();
    const PdfTarget target(path);
    // Asked before writing, so the message can still say whether an earlier file remains.
    const bool existed = target.keepsEarlierFile();
    // write gives an errno value, 0 on success, and strerror turns it into the message.
    const int failure = target.write([&](QIODevice &device) { return printPdf(device, job, layout); });
    if (failure == 0)
        return true;
    QString why = QString::fromLocal8Bit(std::strerror(failure));
    if (existed)
        why += QStringLiteral("; the earlier file is kept as it was");
    setError(error, why);
    return false;
}

bool printOnPrinter(const QString &printerName, const PrintSettings &settings, const CWordLib &library,
                    QString *error, const PrintJobOptions &options)
{
    if (refusedAsEmpty(library, options, error))
        return false;
    const QPrinterInfo target =
        printerName.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(printerName);
    if (target.isNull()) {
        setError(error, printerName.isEmpty() ? QStringLiteral("there is no default printer")
                                              : QStringLiteral("there is no printer named %1").arg(printerName));
        return false;
    }
    // HighResolution is asked first, then the resolution is fixed to the same one the PDF uses, so
    // both outputs measure the same pixels.
    QPrinter printer(target, QPrinter::HighResolution);
    printer.setResolution(PrinterSettings::kResolution);
    printer.setPageLayout(PrinterSettings::printer().pageLayout());
    PrintJob job(settings, library, programTexts());
    job.setOptions(options);
    // Default arguments print every page.
    if (!print(printer, job)) {
        setError(error, QStringLiteral("printing on %1 failed").arg(target.printerName()));
        return false;
    }
    return true;
}

} // namespace PrintOutput
