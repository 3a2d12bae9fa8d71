#include "print/printoutput.h"

#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <ctime>

#include "model/wordlib.h"
#include "platform/maker.h"
#include "platform/printersettings.h"
#include "platform/textcodec.h"
#include "print/printjob.h"

namespace PrintOutput {

HeaderTemplate::FixedTexts programTexts()
{
    using TextCodec::programText;
    return {programText("大型单词学习及记忆软件"), programText("《翰墨星舟》"), programText(Maker::kCopyright),
            Maker::kHomepage, Maker::kEmail};
}

bool print(QPrinter &printer, const PrintSettings &settings, const CWordLib &library, int from, int to)
{
    PrintJob job(settings, library, programTexts());
    job.begin(printer, std::time(nullptr));
    const int last = to <= 0 ? job.pageCount() : std::min(to, job.pageCount());
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    for (int page = std::max(1, from); page <= last; ++page) {
        if (page > std::max(1, from))
            printer.newPage();
        job.drawPage(painter, page);
    }
    return painter.end();
}

bool printToPdf(const QString &path, const PrintSettings &settings, const CWordLib &library)
{
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setResolution(PrinterSettings::kResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(path);
    pdf.setPageLayout(PrinterSettings::printer().pageLayout());
    return print(pdf, settings, library);
}

} // namespace PrintOutput
