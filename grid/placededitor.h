#pragma once

#include <QString>
#include <functional>
#include <optional>

class CCellEdit;
class CWordItem;
class QFont;
class QObject;
class QRect;
class QWidget;

// The cell editor as the grid places it over its current cell: the field's text it was
// given, where it lies, and what was typed over it since. The grid puts a field in and takes
// text out to store only when it changed.
class PlacedEditor
{
public:
    // The editor becomes a child of viewport; its cell-movement messages go to view.
    PlacedEditor(QObject *view, QWidget *viewport);

    CCellEdit *widget() const { return m_edit; }

    // Shows the field of column of item in font over cell, in viewport coordinates. A long
    // field shows its start, as the cell does, until the user edits it; reload finds the
    // entry again then, and the whole text is made only then.
    void show(const CWordItem &item, int column, const QFont &font, const QRect &cell,
              std::function<const CWordItem *()> reload);
    // Lays the editor inside the lines of cell, in viewport coordinates.
    void moveTo(const QRect &cell);
    // One click and typing works: the editor takes the focus with the caret after the text.
    void takeFocus();
    // A focused editor hands the focus to keeper rather than on to the next pane.
    void hide(QWidget *keeper);

    // The field's text as the editor was given it; Escape in the editor puts it back.
    const QString &text() const { return m_placedText; }
    // The editor's text when it differs from the field's; nothing for unchanged text, even
    // bytes that do not decode cleanly, or for a long field's start that nobody edited.
    std::optional<QString> changedText() const;
    // The changed text was stored: the field holds it now, and the typing that led to it is
    // no longer the editor's to undo.
    void stored(const QString &text);

private:
    void showText(const CWordItem &item, int column, int width, std::function<const CWordItem *()> reload);

    CCellEdit *m_edit;
    QString m_placedText;
};
