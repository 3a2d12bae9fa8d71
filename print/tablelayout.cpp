/*
 * Produces the 表格 layout rows for a print job. columns() measures the widths once, from a sample
 * of the rows, and caches them in m_columns; setRows clears that cache so the next call measures
 * again. captions() and row() turn texts into PrintedRow pieces. Each cell is wrapped by its own
 * LineFlow, and a row's line count is that of its tallest cell. Number and lesson always go
 * through placeCell, while word, transcription and meaning go through placeField, which may draw a
 * blank instead.
 */
#include "print/tablelayout.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <algorithm>
#include <queue>
#include <string>
#include <vector>

#include "model/wordlib.h"
#include "model/worditem.h"
#include "platform/visibletext.h"
#include "print/printjoboptions.h"
#include "print/printsettings.h"

namespace {

// The positions of the longest texts offered, by length in bytes: the widest ones are among
// them, so only these need measuring.
class LongestTexts
{
public:
    // A min-heap of at most `most` (length, position) pairs. Its top is the shortest one kept, so
    // a strictly longer offer replaces it. With most 2, offers of 5, 3 and 8 keep 5 and 8; a
    // second 5 would replace nothing.
    explicit LongestTexts(size_t most) : m_nMost(most) {}

    void offer(size_t length, size_t position)
    {
        if (m_heap.size() < m_nMost)
            m_heap.emplace(length, position);
        else if (length > m_heap.top().first) {
            m_heap.pop();
            m_heap.emplace(length, position);
        }
    }
    std::vector<size_t> positions() const
    {
        std::vector<size_t> out;
        // Pops from a copy so the method stays const; the positions come out shortest first.
        for (auto heap = m_heap; !heap.empty(); heap.pop())
            out.push_back(heap.top().second);
        return out;
    }

private:
    using Offer = std::pair<size_t, size_t>;
    size_t m_nMost;
    std::priority_queue<Offer, std::vector<Offer>, std::greater<Offer>> m_heap;
};

} // namespace

TableLayout::TableLayout(const PrintSettings &settings, const PrintJobOptions &options, const CWordLib &library,
                         const Faces &faces, QPaintDevice *device, int left, int right)
    : m_settings(settings), m_options(options), m_library(library), m_faces(faces), m_device(device), m_nLeft(left), m_nRight(right)
{
}

void TableLayout::setRows(Rows rows)
{
    m_rows = std::move(rows);
    // Without the reset, columns() would keep widths measured for the previous rows.
    m_columns.reset();
}

QString TableLayout::caption(TableColumns::Column column)
{
    // Indexed by the Column value, so the captions follow the enum's order.
    static const char *const captions[] = {"序号", "单词", "音标", "词义", "课号"};
    return QString::fromUtf8(captions[column]);
}

const TableColumns &TableLayout::columns() const
{
    if (!m_columns) {
        // Scales the 600-dpi gap to the device: 60 at 600 dpi gives 30 at 300 dpi. max(1, …) keeps
        // a device reporting 0 dpi from dividing to a negative, and gives a gap of 0.
        const int gap = kColumnGap * std::max(1, m_device->logicalDpiX()) / 600;
        // m_columns is mutable so that this const accessor can fill the cache on first use.
        m_columns.emplace(measure(), m_nLeft, m_nRight, gap);
    }
    return *m_columns;
}

// As wide as the largest number written in the font's widest digit.
int TableLayout::digitsWidth(size_t largest) const
{
    const QFontMetrics &metrics = *m_faces.text.metrics;
    int widest = 0;
    for (char digit = '0'; digit <= '9'; ++digit)
        widest = std::max(widest, metrics.horizontalAdvance(QLatin1Char(digit)));
    // Width of the widest digit times the digit count: a largest value of 1234 gives 4 digits, and
    // 0 gives 1.
    return widest * int(std::to_string(largest).size());
}

// Every column's caption width and the width of its widest text among the printed rows. The
// numbers are bounded by the largest running number and the largest lesson; the word and the
// transcription by the longest of them in bytes, measured.
TableColumns::Wants TableLayout::measure() const
{
    using C = TableColumns;
    const PrintSettings &s = m_settings;
    const bool shown[] = {s.m_bPrintNumber, s.m_bPrintWord, s.m_bPrintPhonetic, s.m_bPrintMeaning, s.m_bPrintLesson};
    C::Wants wants;
    for (int c = 0; c < C::ColumnCount; ++c)
        wants[c] = {shown[c], m_faces.caption.metrics->horizontalAdvance(caption(C::Column(c))), 0};

    const EntryList entries = m_library.entries();
    // Ceiling division gives the sampling step: 450000 rows give (450000 + 199999) / 200000 = 3,
    // so rows 0, 3, 6 and so on are scanned. With 0 rows the step is 1 and nothing is scanned.
    const size_t step = std::max<size_t>(1, (m_rows.count + kMostRowsScanned - 1) / kMostRowsScanned);
    LongestTexts words(kTextsMeasured), phonetics(kTextsMeasured);
    unsigned largestLesson = 0;
    for (size_t row = 0; row < m_rows.count; row += step) {
        const size_t position = m_rows.positionOf(row);
        const CWordItem &item = *entries[position];
        words.offer(item.word().size(), position);
        phonetics.offer(item.phonetic().size(), position);
        largestLesson = std::max<unsigned>(largestLesson, item.GetLesson());
    }
    wants[C::Number].content = digitsWidth(m_rows.largestNumber);
    // When rows were skipped, the largest lesson may lie among the unseen ones, so the column is
    // sized for 65535.
    wants[C::Lesson].content = digitsWidth(step == 1 ? largestLesson : 65535);
    // Caps each converted text at what the whole type area could show, so a very long entry is not
    // measured in full.
    const qsizetype most = VisibleText::charactersFor(m_nRight - m_nLeft);
    // Only the longest texts by bytes, at most kTextsMeasured per column, are measured in the
    // word's font.
    for (size_t position : words.positions())
        wants[C::Word].content = std::max(
            wants[C::Word].content,
            m_faces.word.metrics->horizontalAdvance(VisibleText::fromGbk(entries[position]->word(), most).text));
    for (size_t position : phonetics.positions())
        wants[C::Phonetic].content = std::max(
            wants[C::Phonetic].content,
            m_faces.phonetic.metrics->horizontalAdvance(
                VisibleText::phoneticSymbols(entries[position]->phonetic(), most).text));
    return wants;
}

// The captions, each where its column's texts begin, so that a column reads down from it.
PrintedRow TableLayout::captions() const
{
    const TableColumns &columns = this->columns();
    PrintedRow row;
    for (int c = 0; c < TableColumns::ColumnCount; ++c) {
        const auto column = TableColumns::Column(c);
        if (!columns.shown(column))
            continue;
        const QString text = caption(column);
        // A caption wider than its column is cut to the column's width.
        const int width = std::min(m_faces.caption.metrics->horizontalAdvance(text), columns.width(column));
        row.pieces.push_back({0, columns.left(column), width, text, m_faces.caption.role});
    }
    return row;
}

// A text in its column, wrapped within the cell; the row grows to its lines.
void TableLayout::placeCell(PrintedRow &row, TableColumns::Column column, const VisibleText::Start &start,
                            const Face &face) const
{
    const TableColumns &columns = this->columns();
    const int left = columns.left(column);
    // The flow's edges are the cell's edges, so the text wraps inside the cell.
    LineFlow flow(left, left + columns.width(column), m_device);
    flow.placeField(start, *face.font, *face.metrics, face.role, 0);
    row.pieces.insert(row.pieces.end(), flow.pieces().begin(), flow.pieces().end());
    // The row is as many lines as its tallest cell.
    row.lines = std::max(row.lines, flow.lines());
}

// A field's text in its cell, or the ruled line of a blank across it.
void TableLayout::placeField(PrintedRow &row, TableColumns::Column column, const VisibleText::Start &start,
                             const Face &face) const
{
    // Number and lesson never reach here because row() sends them to placeCell, so every other
    // column maps to Meaning.
    const auto field = column == TableColumns::Word       ? PrintJobOptions::Field::Word
                        : column == TableColumns::Phonetic ? PrintJobOptions::Field::Phonetic
                                                            : PrintJobOptions::Field::Meaning;
    if (!m_options.isBlank(field)) {
        placeCell(row, column, start, face);
        return;
    }
    const TableColumns &columns = this->columns();
    LineFlow flow(columns.left(column), columns.left(column) + columns.width(column), m_device);
    flow.placeBlank(columns.width(column), face.role, 0);
    row.pieces.insert(row.pieces.end(), flow.pieces().begin(), flow.pieces().end());
}

PrintedRow TableLayout::row(size_t printedRow) const
{
    using C = TableColumns;
    const TableColumns &columns = this->columns();
    const size_t position = m_rows.positionOf(printedRow);
    const CWordItem &item = *m_library.entries()[position];
    PrintedRow row;
    const auto put = [&](C::Column column, const VisibleText::Start &start, const Face &face) {
        if (column == C::Number || column == C::Lesson)
            placeCell(row, column, start, face);
        else
            placeField(row, column, start, face);
    };
    const auto most = [&](C::Column column) {
        // Limits a field to what fits on kMostLinesPerField lines of the cell's width.
        return VisibleText::charactersFor(columns.width(column)) * LineFlow::kMostLinesPerField;
    };
    if (columns.shown(C::Number))
        put(C::Number, {QString::number(m_rows.numberOf(printedRow))}, m_faces.text);
    // An empty text places nothing in its cell, neither text nor a blank.
    if (columns.shown(C::Word) && !item.word().empty())
        put(C::Word, VisibleText::fromGbk(item.word(), most(C::Word)), m_faces.word);
    if (columns.shown(C::Phonetic) && !item.phonetic().empty())
        put(C::Phonetic, VisibleText::phoneticSymbols(item.phonetic(), most(C::Phonetic)), m_faces.phonetic);
    if (columns.shown(C::Meaning) && !item.meaning().empty())
        put(C::Meaning, VisibleText::fromGbk(item.meaning(), most(C::Meaning)), m_faces.text);
    if (columns.shown(C::Lesson))
        put(C::Lesson, {QString::number(item.GetLesson())}, m_faces.text);
    return row;
}
