#include "print/printjob.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>

#include "model/phoneticsymbols.h"
#include "model/wordlib.h"
#include "model/worditem.h"
#include "platform/resources.h"
#include "platform/textcodec.h"
#include "platform/visibletext.h"
#include "print/pagination.h"
#include "print/papermargins.h"
#include "print/tablelayout.h"

PrintJob::PrintJob(const PrintSettings &settings, const CWordLib &library, const HeaderTemplate::FixedTexts &fixed)
    : m_settings(settings), m_library(library), m_fixed(fixed)
{
    Resources::init();
    m_headerLogo = QImage(QStringLiteral(":/logos/header.xpm"));
    m_footerLogo = QImage(QStringLiteral(":/logos/footer.xpm"));
}

PrintJob::~PrintJob() = default;

void PrintJob::setEntries(std::vector<size_t> positions)
{
    m_selected = std::move(positions);
    m_bSelectedOnly = true;
}

size_t PrintJob::entryCount() const
{
    return m_printed.count();
}

size_t PrintJob::entryAt(size_t line) const
{
    return m_printed.position(line);
}

// As wide as "9999.", or as the job's widest running number when that is wider, so that
// no number loses its end.
int PrintJob::numberColumnWidth() const
{
    const int w9 = textWidth(TextFont, QStringLiteral("9999."));
    const size_t count = entryCount();
    if (count == 0)
        return w9;
    const size_t largest = m_printed.largestRunningNumber();
    QChar widest = QLatin1Char('9');
    for (char digit = '0'; digit <= '9'; ++digit)
        if (textWidth(TextFont, QString(QLatin1Char(digit))) > textWidth(TextFont, QString(widest)))
            widest = QLatin1Char(digit);
    const QString longest = QString(QString::number(largest).size(), widest) + QLatin1Char('.');
    return largest < 10000 ? w9 : std::max(w9, textWidth(TextFont, longest));
}

void PrintJob::begin(const QPaintDevice &device, std::time_t now)
{
    m_device = &device;
    m_printed = PrintedEntries::choose(m_library, m_bSelectedOnly ? &m_selected : nullptr, m_options);
    const int dpi = device.logicalDpiY();
    const LogFont *records[FontRoleCount] = {&m_settings.m_lfHeader, &m_settings.m_lfFooter, &m_settings.m_lfWord,
                                             &m_settings.m_lfPhonetic, &m_settings.m_lfText};
    for (int role = 0; role < FontRoleCount; ++role) {
        m_fonts[role] = records[role]->toFont(dpi);
        m_metrics[role].emplace(m_fonts[role], const_cast<QPaintDevice *>(m_device));
    }
    m_nPrintLineHeight = std::max({textHeight(WordFont, QStringLiteral("Ajfgpqy")),
                                   textHeight(TextFont, QStringLiteral("测试")),
                                   textHeight(PhoneticFont, QString::fromStdString(PhoneticSymbols::toSymbols("5chABC")))});
    // Every part of a line sits on one baseline, the lines' tallest ascent and descent centred.
    int ascent = 0, descent = 0;
    for (FontRole role : {WordFont, PhoneticFont, TextFont}) {
        ascent = std::max(ascent, m_metrics[role]->ascent());
        descent = std::max(descent, m_metrics[role]->descent());
    }
    m_nBodyBaseline = std::max(0, ascent + (m_nPrintLineHeight - ascent - descent) / 2);
    m_nPageWidth = device.width();
    m_nPageHeight = device.height();
    const QMarginsF border = PaperMargins::deviceBorder(device);
    const int dpiX = device.logicalDpiX();
    m_margins = QMargins(PaperMargins::toDevice(m_settings.m_nLeftMargin, border.left(), dpiX),
                         PaperMargins::toDevice(m_settings.m_nTopMargin, border.top(), dpi),
                         PaperMargins::toDevice(m_settings.m_nRightMargin, border.right(), dpiX),
                         PaperMargins::toDevice(m_settings.m_nBottomMargin, border.bottom(), dpi));
    m_nLinesPerPage = Pagination::linesPerPage(m_nPageHeight, m_margins.top(), m_margins.bottom(),
                                               m_settings.m_nLineSpacing, m_nPrintLineHeight);
    m_nNumberWidth = numberColumnWidth();
    m_nLessonWidth = std::max(textWidth(TextFont, QStringLiteral("9999.")), textWidth(TextFont, QStringLiteral("65535")));
    m_table.reset();
    if (m_settings.m_layout == PrintSettings::Layout::Table)
        beginTable();
    else
        m_breaks = PageBreaks(entryCount(), m_nLinesPerPage, [this](size_t line) { return entryFlow(line).lines(); });
    const HeaderTemplate::Values values =
        HeaderTemplate::valuesFor(m_library.header(), m_library.entries().size(), now, m_fixed);
    m_strHeaderText = TextCodec::fromGbk(HeaderTemplate::expand(m_settings.m_strHeader, values));
    m_strFooterText = TextCodec::fromGbk(HeaderTemplate::expand(m_settings.m_strFooter, values));
    if (m_options.isShuffled())
        m_strFooterText = m_settings.m_bPrintFooter ? m_strFooterText + QStringLiteral("  ") + seedText() : seedText();
}

// On a shuffled sheet, after the footer's text or alone in its band: the seed that prints
// its answer key.
QString PrintJob::seedText() const
{
    return QStringLiteral("打乱顺序：%1").arg(*m_options.shuffleSeed);
}

int PrintJob::pageCountEstimate(int most) const
{
    most = std::max(1, most);
    if (!m_breaks.hasPage(most + 1))
        return m_breaks.pageCount();   // all of them are measured now
    const size_t measured = std::max<size_t>(1, m_breaks.startOf(most + 1).entry);
    const double rate = double(most) / double(measured);
    const double estimate = std::ceil(double(entryCount()) * rate);
    return int(std::clamp(estimate, double(most + 1), double(std::numeric_limits<int>::max())));
}

int PrintJob::textWidth(FontRole font, const QString &text) const
{
    return m_metrics[font]->horizontalAdvance(text);
}

int PrintJob::textHeight(FontRole font, const QString &) const
{
    return m_metrics[font]->height();
}

PrintJob::Page PrintJob::layout(int number) const
{
    Page page;
    const int left = m_margins.left();
    const int right = m_nPageWidth - m_margins.right();
    page.rules.emplace_back(left, m_margins.top() - 5, right, m_margins.top() - 5);
    const int bottomRule = m_nPageHeight - m_margins.bottom() + 5;
    page.rules.emplace_back(left, bottomRule, right, bottomRule);
    if (m_settings.m_bPrintHeader)
        layoutHeader(page, number);
    if (m_settings.m_bPrintFooter || m_options.isShuffled())
        layoutFooter(page);
    layoutBody(page, number);
    return page;
}

// The header band above the top margin, as tall as the header font's ascent and descent (or
// the logo, when taller), ending just above the rule: logo, text and page number on one
// baseline; on even pages of a two-sided layout the logo moves in and the number goes to the
// left. The number takes the width its digits need, the logo stays clear of it, and the text
// is cut short with "…" where it would reach the number or the edge.
void PrintJob::layoutHeader(Page &page, int number) const
{
    constexpr int kGap = 10;
    const QFontMetrics &metrics = *m_metrics[HeaderFont];
    const int bw = m_headerLogo.width(), bh = m_headerLogo.height();
    const int bottom = m_margins.top() - 10;
    const int top = bottom - std::max(metrics.ascent() + metrics.descent(), bh);
    const int baseline = bandBaseline(metrics, bottom - top);
    const int left = m_margins.left();
    const int right = m_nPageWidth - m_margins.right();
    const bool mirrored = m_settings.m_bMirrorHeader && number % 2 == 0;
    const QString pageNumber = QString::number(number);
    const int nw = textWidth(HeaderFont, pageNumber);
    const int numberLeft = mirrored ? left : right - nw;
    const int logoLeft = mirrored ? std::max(left + 100, left + nw + kGap) : left;
    const int textLeft = logoLeft + bw + (mirrored ? 0 : 5);
    const int textRight = mirrored ? right : numberLeft - kGap;
    const QString text = metrics.elidedText(m_strHeaderText, Qt::ElideRight, std::max(0, textRight - textLeft));
    const int textWidthWanted = textWidth(HeaderFont, m_strHeaderText) + 20;
    const int textBoxRight = std::min(textLeft + textWidthWanted, std::max(textLeft, textRight));
    const int logoDown = std::max(0, (bottom - top - bh) / 2);
    page.pictures.push_back({QPoint(logoLeft, top + logoDown), &m_headerLogo});
    page.texts.push_back({QRect(QPoint(textLeft, top), QPoint(textBoxRight - 1, bottom - 1)), text, HeaderFont, baseline});
    page.texts.push_back({QRect(numberLeft, top, nw, bottom - top), pageNumber, HeaderFont, baseline});
}

// In a band of that height, the baseline (from the band's top) that centres the font's
// ascent and descent.
int PrintJob::bandBaseline(const QFontMetrics &metrics, int height)
{
    return std::max(0, (height - metrics.ascent() - metrics.descent()) / 2) + metrics.ascent();
}

// The footer band below the bottom margin, as tall as the footer font's ascent and descent
// (or the logo), just under the rule: logo and text on one baseline.
void PrintJob::layoutFooter(Page &page) const
{
    const QFontMetrics &metrics = *m_metrics[FooterFont];
    const int tw = textWidth(FooterFont, m_strFooterText);
    const int bw = m_footerLogo.width(), bh = m_footerLogo.height();
    const int top = m_nPageHeight - m_margins.bottom() + 10;
    const int bottom = top + std::max(metrics.ascent() + metrics.descent(), bh);
    const int left = m_margins.left();
    page.pictures.push_back({QPoint(left, top + std::max(0, (bottom - bh - top) / 2)), &m_footerLogo});
    page.texts.push_back({QRect(QPoint(left + bw + 5, top), QPoint(left + bw + 25 + tw - 1, bottom - 1)),
                          m_strFooterText, FooterFont, bandBaseline(metrics, bottom - top)});
}

// An entry's line: number, word, [transcription], meaning and lesson, each as wide as its
// text but the number and lesson columns, which are as wide as their widest values. What does
// not fit goes on continuation lines under the word.
LineFlow PrintJob::entryFlow(size_t line) const
{
    const PrintSettings &s = m_settings;
    const size_t i = entryAt(line);
    const CWordItem &item = *m_library.entries()[i];
    const int right = m_nPageWidth - m_margins.right();
    LineFlow flow(m_margins.left(), right, const_cast<QPaintDevice *>(m_device));
    if (s.m_bPrintNumber)
        flow.placeBox(QString::number(m_printed.runningNumber(line)) + QLatin1Char('.'), *m_metrics[TextFont], TextFont,
                      m_nNumberWidth, 10);
    flow.setIndentHere();
    const qsizetype most = VisibleText::charactersFor(right - flow.x()) * LineFlow::kMostLinesPerField;
    const int room = right - flow.x();
    const auto place = [&](PrintJobOptions::Field field, const VisibleText::Start &text, FontRole font, int gap) {
        if (m_options.isBlank(field))
            flow.placeBlank(blankWidth(font, text, room), font, gap);
        else
            flow.placeField(text, m_fonts[font], *m_metrics[font], font, gap);
    };
    if (s.m_bPrintWord)
        place(PrintJobOptions::Field::Word, VisibleText::fromGbk(item.word(), most), WordFont, 20);
    if (s.m_bPrintPhonetic && !item.phonetic().empty()) {
        const QString open = QStringLiteral("["), close = QStringLiteral("]");
        flow.placeBox(open, *m_metrics[TextFont], TextFont, textWidth(TextFont, open), 0);
        place(PrintJobOptions::Field::Phonetic, VisibleText::phoneticSymbols(item.phonetic(), most), PhoneticFont, 0);
        flow.placeBox(close, *m_metrics[TextFont], TextFont, textWidth(TextFont, close), 20);
    }
    if (s.m_bPrintMeaning)
        place(PrintJobOptions::Field::Meaning, VisibleText::fromGbk(item.meaning(), most), TextFont, 20);
    if (s.m_bPrintLesson)
        flow.placeBox(QString::number(item.GetLesson()), *m_metrics[TextFont], TextFont, m_nLessonWidth, 0);
    return flow;
}

// A blank is as wide as its text would have been, but never under a fifth of the type width
// (room for a short answer to be written) nor wider than a line has room for. A text cut
// short for its length takes the whole line.
int PrintJob::blankWidth(FontRole font, const VisibleText::Start &text, int room) const
{
    const int typeWidth = m_nPageWidth - m_margins.left() - m_margins.right();
    const int wanted = text.cut ? room : textWidth(font, text.text);
    return std::max(1, std::min(std::max(wanted, typeWidth / 5), room));
}

// The table's columns across the type area; its captions take the top lines of every page.
void PrintJob::beginTable()
{
    const auto face = [this](FontRole role) { return TableLayout::Face{&m_fonts[role], &*m_metrics[role], role}; };
    m_table = std::make_unique<TableLayout>(
        m_settings, m_options, m_library,
        TableLayout::Faces{face(HeaderFont), face(WordFont), face(PhoneticFont), face(TextFont)},
        const_cast<QPaintDevice *>(m_device), m_margins.left(), m_nPageWidth - m_margins.right());
    m_table->setRows({entryCount(), [this](size_t line) { return entryAt(line); },
                      [this](size_t line) { return m_printed.runningNumber(line); }, m_printed.largestRunningNumber()});
    const int pitch = m_settings.m_nLineSpacing + m_nPrintLineHeight;
    const int captionHeight = m_metrics[HeaderFont]->ascent() + m_metrics[HeaderFont]->descent();
    m_nCaptionLines = std::max(1, (captionHeight + m_settings.m_nLineSpacing + pitch - 1) / std::max(1, pitch));
    m_breaks = PageBreaks(entryCount(), m_nLinesPerPage - m_nCaptionLines,
                          [this](size_t line) { return m_table->row(line).lines; });
}

PrintedRow PrintJob::bodyRow(size_t line) const
{
    if (m_table)
        return m_table->row(line);
    const LineFlow flow = entryFlow(line);
    return {flow.pieces(), flow.lines()};
}

// The table's captions over their columns and a rule under them; returns where the rows begin.
int PrintJob::layoutCaptions(Page &page) const
{
    const int pitch = m_settings.m_nLineSpacing + m_nPrintLineHeight;
    const int top = m_margins.top();
    const int height = m_nCaptionLines * pitch - m_settings.m_nLineSpacing;
    const int baseline = bandBaseline(*m_metrics[HeaderFont], height);
    for (const LineFlow::Piece &piece : m_table->captions().pieces)
        page.texts.push_back({QRect(piece.x, top, piece.width, height), piece.text, HeaderFont, baseline});
    const int below = top + m_nCaptionLines * pitch;
    const int rule = below - m_settings.m_nLineSpacing / 2 - 1;
    page.rules.emplace_back(m_table->columns().tableLeft(), rule, m_table->columns().tableRight(), rule);
    return below;
}

// The entries from where the page begins to where the next one does; an entry taller than a
// page shows the lines that fall on this one.
void PrintJob::layoutBody(Page &page, int number) const
{
    const PageBreaks::Start from = m_breaks.startOf(number);
    const PageBreaks::Start to =
        m_breaks.hasPage(number + 1) ? m_breaks.startOf(number + 1) : PageBreaks::Start{entryCount(), 0};
    const int pitch = m_settings.m_nLineSpacing + m_nPrintLineHeight;
    int y = m_table ? layoutCaptions(page) : m_margins.top();
    for (size_t line = from.entry; line < entryCount(); ++line) {
        if (line > to.entry || (line == to.entry && to.skippedLines == 0))
            break;
        const PrintedRow row = bodyRow(line);
        const int skip = line == from.entry ? from.skippedLines : 0;
        const int end = line == to.entry ? to.skippedLines : row.lines;
        for (const LineFlow::Piece &piece : row.pieces) {
            if (piece.line < skip || piece.line >= end)
                continue;
            const int top = y + (piece.line - skip) * pitch;
            if (piece.blank) {
                const int under = top + m_nBodyBaseline + std::max(1, m_metrics[TextFont]->descent() / 2);
                page.blanks.emplace_back(piece.x, under, piece.x + piece.width - 1, under);
            } else {
                page.texts.push_back({QRect(piece.x, top, piece.width, m_nPrintLineHeight), piece.text,
                                      FontRole(piece.font), m_nBodyBaseline});
            }
        }
        y += (end - skip) * pitch;
        if (m_table && m_settings.m_bTableRules) {
            const int rule = y - m_settings.m_nLineSpacing / 2 - 1;
            page.rules.emplace_back(m_table->columns().tableLeft(), rule, m_table->columns().tableRight(), rule);
        }
    }
}

void PrintJob::drawPage(QPainter &painter, int number) const
{
    const Page page = layout(number);
    painter.save();
    painter.setPen(QPen(Qt::black, 1));
    for (const QLine &rule : page.rules)
        painter.drawLine(rule);
    if (!page.blanks.empty()) {
        // A line to write on: as thick as a pen's, a third of a point or so.
        painter.setPen(QPen(Qt::black, std::max(1, m_device ? m_device->logicalDpiY() / 200 : 1)));
        for (const QLine &blank : page.blanks)
            painter.drawLine(blank);
        painter.setPen(QPen(Qt::black, 1));
    }
    for (const Picture &picture : page.pictures)
        painter.drawImage(picture.at, *picture.image);
    for (const Text &text : page.texts) {
        painter.setFont(m_fonts[text.font]);
        if (text.baseline >= 0)
            painter.drawText(QPoint(text.rect.left(), text.rect.top() + text.baseline), text.text);
        else
            painter.drawText(text.rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text.text);
    }
    painter.restore();
}
