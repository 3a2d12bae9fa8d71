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
struct PrintSettings;

// The 表格 layout of a print job: the printed fields in aligned columns under a row of
// captions, each text wrapped inside its cell and a row as tall as its tallest cell. The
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
    // The library position printed in a row, rows counting from 0.
    using PositionOf = std::function<size_t(size_t row)>;

    static constexpr int kColumnGap = 60;   // between two columns, in pixels at 600 per inch
    // Above this many rows the widths come from an even sample of this many.
    static constexpr size_t kMostRowsScanned = 200000;
    // Of the rows scanned, the texts measured per column: those longest in bytes.
    static constexpr size_t kTextsMeasured = 64;

    TableLayout(const PrintSettings &settings, const CWordLib &library, const Faces &faces, QPaintDevice *device,
                int left, int right);

    void setRows(size_t count, PositionOf positionOf);
    const TableColumns &columns() const;
    PrintedRow captions() const;
    PrintedRow row(size_t row) const;

    static QString caption(TableColumns::Column column);

private:
    TableColumns::Wants measure() const;
    int digitsWidth(size_t largest) const;
    void placeCell(PrintedRow &row, TableColumns::Column column, const VisibleText::Start &start,
                   const Face &face) const;

    const PrintSettings &m_settings;
    const CWordLib &m_library;
    Faces m_faces;
    QPaintDevice *m_device;
    int m_nLeft;
    int m_nRight;
    size_t m_nRows = 0;
    PositionOf m_positionOf;
    mutable std::optional<TableColumns> m_columns;
};
