#pragma once

#include <QFont>
#include <QImage>
#include <QLine>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QFontMetrics>
#include <ctime>
#include <memory>
#include <optional>
#include <vector>

#include "print/headertemplate.h"
#include "print/lineflow.h"
#include "print/pagebreaks.h"
#include "print/printedentries.h"
#include "print/printedrow.h"
#include "print/printjoboptions.h"
#include "print/printsettings.h"

namespace VisibleText {
struct Start;
}

class CWordLib;
class TableLayout;
class QPaintDevice;
class QPainter;

// One print job: fonts made for the device, the line height, the lines per page and the
// expanded header and footer, fixed when the job begins; then any page laid out and drawn
// in the device's pixels. Print, preview and PDF draw through the same drawPage.
class PrintJob
{
public:
    enum FontRole { HeaderFont, FooterFont, WordFont, PhoneticFont, TextFont, FontRoleCount };

    struct Text
    {
        QRect rect;   // drawn single-line, left-aligned, vertically centred, clipped to it
        QString text;
        FontRole font;
        int baseline = -1;   // when set, drawn on this baseline (from rect's top) instead
    };
    struct Picture
    {
        QPoint at;
        const QImage *image;
    };
    struct Page
    {
        std::vector<QLine> rules;
        std::vector<Picture> pictures;
        std::vector<Text> texts;
        std::vector<QLine> blanks;   // the lines to write on in place of fields left blank
    };

    PrintJob(const PrintSettings &settings, const CWordLib &library, const HeaderTemplate::FixedTexts &fixed);
    ~PrintJob();
    PrintJob(const PrintJob &) = delete;
    PrintJob &operator=(const PrintJob &) = delete;

    // Prints only these entries (0-based positions in library order) instead of all of them;
    // each keeps its running number from the whole library. Positions past the end are
    // dropped. Set before begin.
    void setEntries(std::vector<size_t> positions);
    // Lessons, blanks and shuffle of this job. Set before begin.
    void setOptions(const PrintJobOptions &options) { m_options = options; }
    const PrintJobOptions &options() const { return m_options; }
    // The entries printed, in the order printed, with their running numbers; chosen by begin.
    const PrintedEntries &printedEntries() const { return m_printed; }

    // Fonts, measurements and texts for this device; the date and time are those of now.
    void begin(const QPaintDevice &device, std::time_t now);

    // All pages: measures every entry the first time it is asked.
    int pageCount() const { return m_breaks.pageCount(); }
    // Whether the page exists, measuring entries only as far as it.
    bool hasPage(int page) const { return m_breaks.hasPage(page); }
    // The page total when it takes measuring no more than `most` pages; past that, as many
    // pages as the whole job takes at the rate of entries per page of those measured, never
    // fewer than are known to exist. Measures at most most + 1 pages.
    int pageCountEstimate(int most) const;
    // The pages measured so far, and whether that is all of them.
    int knownPageCount() const { return m_breaks.knownPages(); }
    bool pageCountKnown() const { return m_breaks.complete(); }
    int linesPerPage() const { return m_nLinesPerPage; }
    int lineHeight() const { return m_nPrintLineHeight; }
    const QString &headerText() const { return m_strHeaderText; }
    const QString &footerText() const { return m_strFooterText; }

    Page layout(int page) const;
    void drawPage(QPainter &painter, int page) const;

private:
    int textWidth(FontRole font, const QString &text) const;
    int textHeight(FontRole font, const QString &text) const;
    // One entry's parts placed over as many lines as it needs, the first at line 0.
    LineFlow entryFlow(size_t line) const;
    // The entry's texts in the settings' layout: the list's flowed line or the table's row.
    PrintedRow bodyRow(size_t line) const;
    void beginTable();
    int layoutCaptions(Page &page) const;
    void layoutHeader(Page &page, int number) const;
    static int bandBaseline(const QFontMetrics &metrics, int height);
    void layoutFooter(Page &page) const;
    void layoutBody(Page &page, int number) const;
    size_t entryCount() const;
    size_t entryAt(size_t line) const;
    int numberColumnWidth() const;
    int blankWidth(FontRole font, const VisibleText::Start &text, int room) const;
    QString seedText() const;

    const PrintSettings &m_settings;
    const CWordLib &m_library;
    HeaderTemplate::FixedTexts m_fixed;
    const QPaintDevice *m_device = nullptr;
    QFont m_fonts[FontRoleCount];
    QImage m_headerLogo;
    QImage m_footerLogo;
    QMargins m_margins;   // the settings' margins from the sides of the area the device paints
    int m_nPageWidth = 0;
    int m_nPageHeight = 0;
    int m_nPrintLineHeight = 0;
    int m_nBodyBaseline = 0;   // the one baseline of every part of a body line, from its top
    int m_nLinesPerPage = 1;
    mutable PageBreaks m_breaks;
    std::optional<QFontMetrics> m_metrics[FontRoleCount];
    QString m_strHeaderText;
    QString m_strFooterText;
    std::vector<size_t> m_selected;
    bool m_bSelectedOnly = false;
    PrintJobOptions m_options;
    PrintedEntries m_printed;
    int m_nNumberWidth = 0;
    int m_nLessonWidth = 0;
    std::unique_ptr<TableLayout> m_table;   // only in the table layout
    int m_nCaptionLines = 0;                // lines the table's captions take at the top of a page
};
