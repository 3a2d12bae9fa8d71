#pragma once

#include <QString>
#include <cstddef>
#include <vector>

class CCellEdit;
class QWidget;

// What the find and print controllers may do with the word grid: read and set its current
// cell, store what is typed, and ask for the selected entries. Rows are 1-based grid rows.
class WordGridAccess
{
public:
    // The grid as a widget: owner of message boxes, where the focus goes back to.
    virtual QWidget *gridWidget() = 0;
    virtual int currentRow() const = 0;
    virtual int currentColumn() const = 0;
    // Makes the cell current, its entry the only one selected, and starts editing it.
    virtual void selectCell(int row, int column) = 0;
    // Drops the current cell and the selection; text typed into the editor is not stored.
    virtual void dropCurrentCell() = 0;
    // Stores the editor's text into the current cell's field.
    virtual void CommitEdit() = 0;
    // Puts the editor on the current cell with that cell's text.
    virtual void PlaceEditor() = 0;
    // The editor's text as PlaceEditor put it there.
    virtual QString placedText() const = 0;
    virtual CCellEdit *cellEditor() const = 0;
    // The selected entries' 0-based positions, in the order they were selected.
    virtual std::vector<size_t> selectedPositions() const = 0;

protected:
    ~WordGridAccess() = default;
};
