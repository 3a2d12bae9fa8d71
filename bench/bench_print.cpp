// Printing: a 10,000-entry library into a PDF, the whole job with its fonts, against a
// minimal program that draws the same texts at the same places with QPainter on a
// QPdfWriter; and the time to the first preview page of 1,000 and 1,000,000 entries,
// which should not grow with the library; each in the list and in the table layout.

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>
#include <map>
#include <memory>

#include <benchmark/benchmark.h>

#include "model/phoneticsymbols.h"
#include "model/wordlib.h"
#include "model/worditem.h"
#include "support/vocabulary.h"
#include "platform/fonts.h"
#include "platform/printersettings.h"
#include "platform/textcodec.h"
#include "print/libraryprinting.h"
#include "print/previewpage.h"
#include "print/printoutput.h"
#include "print/printpreviewdialog.h"
#include "print/printsettings.h"

namespace {

const CWordLib &library(int entries)
{
    static std::map<int, std::unique_ptr<CWordLib>> libs;
    std::unique_ptr<CWordLib> &lib = libs[entries];
    if (!lib) {
        lib = std::make_unique<CWordLib>();
        lib->Reset();
        addVocabulary(LibraryBuilder(*lib), entries);
    }
    return *lib;
}

PrintSettings settings(PrintSettings::Layout layout = PrintSettings::Layout::List)
{
    PrintSettings s = PrintSettings::defaults(Fonts::phoneticFamily().toUtf8().constData());
    s.m_layout = layout;
    return s;
}

// state.range(1): 0 for the list layout, 1 for the table.
void BM_PrintPdf(benchmark::State &state)
{
    const CWordLib &lib = library(int(state.range(0)));
    const PrintSettings s = settings(PrintSettings::Layout(state.range(1)));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.pdf"));
    for (auto _ : state) {
        if (!PrintOutput::printToPdf(path, s, lib))
            state.SkipWithError("the PDF could not be written");
    }
}
BENCHMARK(BM_PrintPdf)->ArgNames({"entries", "table"})->Args({10000, 0})->Args({10000, 1})->Unit(benchmark::kMillisecond);

// What the minimal program draws on each line: the fields the settings print (number, word,
// transcription in brackets, meaning, lesson), left to right with the same gaps; the rules
// and a header and footer text on every page.
void BM_BaselinePdf(benchmark::State &state)
{
    const CWordLib &lib = library(int(state.range(0)));
    const PrintSettings s = settings();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("baseline.pdf"));
    for (auto _ : state) {
        QPdfWriter pdf(path);
        pdf.setResolution(PrinterSettings::kResolution);
        pdf.setPageLayout(PrinterSettings::printer().pageLayout());
        const int dpi = PrinterSettings::kResolution;
        const QFont word = s.m_lfWord.toFont(dpi), text = s.m_lfText.toFont(dpi),
                    phonetic = s.m_lfPhonetic.toFont(dpi), header = s.m_lfHeader.toFont(dpi);
        const QFontMetrics wm(word, &pdf), tm(text, &pdf), pm(phonetic, &pdf);
        const int lineHeight = std::max({wm.height(), tm.height(), pm.height()});
        const int perPage = (pdf.height() - 200) / (lineHeight + 20);
        const int numberWidth = tm.horizontalAdvance(QStringLiteral("9999."));
        QPainter painter(&pdf);
        const EntryList list = lib.entries();
        for (size_t first = 0; first < list.size(); first += size_t(perPage)) {
            if (first > 0)
                pdf.newPage();
            painter.drawLine(100, 95, pdf.width() - 100, 95);
            painter.drawLine(100, pdf.height() - 95, pdf.width() - 100, pdf.height() - 95);
            painter.setFont(header);
            painter.drawText(QRect(140, 40, 2000, 50), Qt::AlignVCenter, QStringLiteral("header"));
            painter.drawText(QRect(140, pdf.height() - 90, 2000, 50), Qt::AlignVCenter, QStringLiteral("footer"));
            int y = 100;
            for (size_t i = first; i < std::min(list.size(), first + size_t(perPage)); ++i) {
                const CWordItem &item = *list[i];
                const auto draw = [&](const QFont &font, const QFontMetrics &m, const QString &t, int &x, int w, int gap) {
                    painter.setFont(font);
                    painter.drawText(QRect(x, y, w < 0 ? m.horizontalAdvance(t) : w, lineHeight), Qt::AlignVCenter, t);
                    x += (w < 0 ? m.horizontalAdvance(t) : w) + gap;
                };
                int x = 100;
                if (s.m_bPrintNumber)
                    draw(text, tm, QString::number(i + 1) + QLatin1Char('.'), x, numberWidth, 10);
                if (s.m_bPrintWord)
                    draw(word, wm, TextCodec::fromGbk(item.word()), x, -1, 20);
                if (s.m_bPrintPhonetic) {
                    draw(text, tm, QStringLiteral("["), x, -1, 0);
                    draw(phonetic, pm, QString::fromStdString(PhoneticSymbols::toSymbols(item.phonetic())), x, -1, 0);
                    draw(text, tm, QStringLiteral("]"), x, -1, 20);
                }
                if (s.m_bPrintMeaning)
                    draw(text, tm, TextCodec::fromGbk(item.meaning()), x, -1, 20);
                if (s.m_bPrintLesson)
                    draw(text, tm, QString::number(item.GetLesson()), x, numberWidth, 0);
                y += lineHeight + 20;
            }
        }
    }
}
BENCHMARK(BM_BaselinePdf)->Arg(10000)->Unit(benchmark::kMillisecond);

// From the Print Preview command to its first page drawn, at the preview's first zoom.
void BM_FirstPreviewPage(benchmark::State &state)
{
    const CWordLib &lib = library(int(state.range(0)));
    const PrintSettings s = settings(PrintSettings::Layout(state.range(1)));
    QImage screen(800, 1100, QImage::Format_RGB32);
    PrintPreviewDialog::RunSeam::Scope run(PrintPreviewDialog::runSeam(), [&](PrintPreviewDialog &dialog) {
        dialog.pageView()->resize(screen.size());
        QPainter painter(&screen);
        dialog.pageView()->paintPage(painter);
        return 0;
    });
    for (auto _ : state)
        LibraryPrinting(s, lib, {}).preview(nullptr);
}
BENCHMARK(BM_FirstPreviewPage)
    ->ArgNames({"entries", "table"})
    ->Args({1000, 0})
    ->Args({1000000, 0})
    ->Args({1000, 1})
    ->Args({1000000, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace
