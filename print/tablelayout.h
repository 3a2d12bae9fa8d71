#pragma once

#include <QString>
#include <cstddef>
#include <functional>
#include <optional>

#include "print/printedrow.h"
#include "print/tablecolumns.h"

namespace VisibleText {
struct Start;
}

class CWordLib;
class QFont;
class QFontMetrics;
class QPaintDevice;
struct PrintJobOptions;
struct PrintSettings;

// The 表格 layout of a print job: the printed fields in aligned columns under a row of
// captions, each text wrapped inside its cell (a field left blank is a ruled line across it) and a row as tall as its tallest cell. The
// column widths are measured once, the first time they are needed, so a preview of a huge
// library shows its first page without measuring the whole library.
class TableLayout
{
public:
    struct Face
    {
        const QFont *font;
        const QFontMetrics *metrics;
        int role;   // the print job's font role, handed on in the pieces
    };
    struct Faces
    {
        Face caption, word, phonetic, text;
    };
    // The rows printed, counting from 0: the library position each prints and its running
    // number.
    struct Rows
    {
        size_t count = 0;
        std::function<size_t(size_t row)> positionOf;
        std::function<size_t(size_t row)> numberOf;
        size_t largestNumber = 0;
    };

    static constexpr int kColumnGap = 60;   // between two columns, in pixels at 600 per inch
    // Above this many rows the widths come from an even sample of this many.
    static constexpr size_t kMostRowsScanned = 200000;
    // Of the rows scanned, the texts measured per column: those longest in bytes.
    static constexpr size_t kTextsMeasured = 64;

    // options: the fields left blank, each printed as a ruled line across its cell.
    TableLayout(const PrintSettings &settings, const PrintJobOptions &options, const CWordLib &library,
                const Faces &faces, QPaintDevice *device, int left, int right);

    void setRows(Rows rows);
    const TableColumns &columns() const;
    PrintedRow captions() const;
    PrintedRow row(size_t row) const;

    static QString caption(TableColumns::Column column);

private:
    TableColumns::Wants measure() const;
    int digitsWidth(size_t largest) const;
    void placeCell(PrintedRow &row, TableColumns::Column column, const VisibleText::Start &start,
                   const Face &face) const;
    void placeField(PrintedRow &row, TableColumns::Column column, const VisibleText::Start &start,
                    const Face &face) const;

    const PrintSettings &m_settings;
    const PrintJobOptions &m_options;
    const CWordLib &m_library;
    Faces m_faces;
    QPaintDevice *m_device;
    int m_nLeft;
    int m_nRight;
    Rows m_rows;
    mutable std::optional<TableColumns> m_columns;
};
