#include "print/libraryprinting.h"

#include <QCoreApplication>
#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <ctime>
#include <memory>

#include "model/feedback.h"
#include "model/wordlib.h"
#include "platform/messagebox.h"
#include "platform/modeltexts.h"
#include "platform/printdialogs.h"
#include "platform/printersettings.h"
#include "print/pdftarget.h"
#include "print/printedentries.h"
#include "print/printjoboptionswidget.h"
#include "print/printjob.h"
#include "print/printoutput.h"
#include "print/printpreviewdialog.h"

LibraryPrinting::LibraryPrinting(const PrintSettings &settings, const CWordLib &library,
                                 std::vector<size_t> selected)
    : m_settings(settings), m_library(library), m_selected(std::move(selected))
{
}

bool LibraryPrinting::print(QWidget *parent)
{
    QPrinter &printer = PrinterSettings::printer();
    printer.setResolution(PrinterSettings::kResolution);
    // The dialog's page range comes from the whole library on the current paper; with no
    // printer installed that is the settings object's own paper. A library of many pages
    // gets an estimate, so that the dialog opens at once; a range past the real end prints
    // to the end.
    constexpr int kPagesCountedForTheDialog = 100;
    PrintJob estimate(m_settings, m_library, PrintOutput::programTexts());
    estimate.begin(printer, std::time(nullptr));
    PrintDialogs::PrintChoice choice;
    choice.selectionOffered = !m_selected.empty();
    choice.lastPage = estimate.pageCountEstimate(kPagesCountedForTheDialog);
    const std::unique_ptr<PrintJobOptionsWidget> options = std::make_unique<PrintJobOptionsWidget>(m_options);
    choice.optionsTab = options.get();
    if (!PrintDialogs::choosePrint(parent, printer, choice))
        return false;

    PrintJob job(m_settings, m_library, PrintOutput::programTexts());
    job.setOptions(options->options());
    const bool selectionOnly = choice.range == PrintDialogs::PrintChoice::Range::Selection && !m_selected.empty();
    if (printsNothing(parent, job.options(), selectionOnly))
        return false;
    int from = 1, to = 0;
    if (selectionOnly)
        job.setEntries(m_selected);
    else if (choice.range == PrintDialogs::PrintChoice::Range::Pages && choice.fromPage > 0)
        from = choice.fromPage, to = choice.toPage;
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return printToFile(parent, printer, job, from, to);
    if (PrintOutput::print(printer, job, from, to))
        return true;
    const QString target = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName()
                                                                         : printer.printerName();
    MessageBox::show(parent, QCoreApplication::translate("LibraryPrinting", "无法打印到“%1”。").arg(target));
    return false;
}

QString LibraryPrinting::emptyRangeMessage(const LessonRange &range)
{
    const QString lessons = range.first == range.last ? QString::number(range.first)
                                                      : QCoreApplication::translate("LibraryPrinting", "%1 至 %2").arg(range.first).arg(range.last);
    return QCoreApplication::translate("LibraryPrinting", "第 %1 课没有单词，没有打印。").arg(lessons);
}

// A lesson range that holds none of the entries to print says so rather than print a sheet
// with nothing on it.
bool LibraryPrinting::printsNothing(QWidget *parent, const PrintJobOptions &options, bool selectionOnly) const
{
    if (!options.lessons || !PrintedEntries::choose(m_library, selectionOnly ? &m_selected : nullptr, options).empty())
        return false;
    MessageBox::show(parent, emptyRangeMessage(*options.lessons), QMessageBox::Ok, QMessageBox::Information);
    return true;
}

// A PDF chosen in the Print dialog is written as the command line writes one, beside its
// place and renamed over it once whole, so that a failed print never leaves a broken file.
bool LibraryPrinting::printToFile(QWidget *parent, QPrinter &printer, PrintJob &job, int from, int to)
{
    const PdfTarget target(printer.outputFileName());
    // The dialog has already asked before replacing a file; the library itself never is.
    const PdfTarget::Refusal refusal = target.refusal({QFile::decodeName(m_library.pathName().c_str()), true});
    if (refusal != PdfTarget::Refusal::None) {
        MessageBox::show(parent, QCoreApplication::translate("LibraryPrinting", "无法打印到“%1”：%2").arg(target.path(), PdfTarget::userReason(refusal)));
        return false;
    }
    const bool existed = target.keepsEarlierFile();
    const QPageLayout layout = printer.pageLayout();
    const int failure =
        target.write([&](QIODevice &device) { return PrintOutput::printPdf(device, job, layout, from, to); });
    if (failure == 0)
        return true;
    QString text = ModelTexts::translate(fileErrorMessage(target.path().toStdString(), failure));
    if (existed)
        text += QCoreApplication::translate("LibraryPrinting", "原有的文件保持不变。");
    MessageBox::show(parent, text);
    return false;
}

bool LibraryPrinting::preview(QWidget *parent)
{
    QPrinter &printer = PrinterSettings::printer();
    printer.setResolution(PrinterSettings::kResolution);
    PrintJob job(m_settings, m_library, PrintOutput::programTexts());
    job.setOptions(m_options);
    const std::time_t now = std::time(nullptr);
    job.begin(printer, now);
    const QPageLayout layout = printer.pageLayout();
    const int dpi = PrinterSettings::kResolution;
    PrintPreviewDialog dialog(job, layout.fullRectPixels(dpi), layout.paintRectPixels(dpi), parent);
    auto *options = new PrintJobOptionsWidget(m_options, Qt::Horizontal);
    dialog.addOptions(options);
    QObject::connect(options, &PrintJobOptionsWidget::changed, &dialog, [&, options] {
        job.setOptions(options->options());
        job.begin(printer, now);
        dialog.jobChanged();
    });
    dialog.run();
    if (!dialog.printRequested())
        return false;
    // The Print dialog goes on with the choices made here.
    m_options = options->options();
    return print(parent);
}
