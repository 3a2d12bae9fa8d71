#pragma once

#include <QString>

// Text pasted into the program's one-line fields. A spreadsheet copies a single cell with a
// line break after it, and rows as lines of tab-separated cells.
namespace PastedText {

// The text without the line breaks at its end.
QString withoutTrailingBreaks(const QString &text);
// True when the text, once its trailing line breaks are gone, still holds a tab or a line
// break: it is rows of a table, not the text of one field.
bool isRows(const QString &text);
// The text as one line: trailing line breaks dropped, every other run of tabs, CRs and LFs
// one space.
QString asOneLine(const QString &text);

} // namespace PastedText
