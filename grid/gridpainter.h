#pragma once

#include <QFont>
#include <QString>

#include "model/entrylist.h"

class GridGeometry;
class QPainter;
class QRect;
class SelectionList;

// Draws the word grid by hand: the header row, the number column as buttons, the grid
// lines and each entry's word, transcription, meaning and lesson, selected rows inverted.
// It holds the fonts of the data columns, which the cell editor takes on too.
class GridPainter
{
public:
    // What one picture of the grid shows.
    struct Scene {
        const GridGeometry &grid;
        EntryList entries;
        const SelectionList &selection;
        QFont headerFont;
    };

    GridPainter();

    // The caption of a column in the header row: 0 is the number column, 1 to 4 the data
    // columns.
    static QString columnCaption(int column);

    // The font of a data column, 1 to 4.
    const QFont &columnFont(int column) const;
    // The width of the widest digit of the row numbers.
    int digitWidth() const;

    // Draws the part of the grid inside clip; painter and clip are in scrolled coordinates.
    void draw(QPainter &painter, const QRect &clip, const Scene &scene) const;

private:
    void drawEntry(QPainter &painter, const Scene &scene, int row, bool selected) const;

    QFont m_fontWord;
    QFont m_fontPhonetic;
    QFont m_fontText;
};
