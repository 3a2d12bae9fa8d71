#pragma once

#include <QString>
#include <vector>

#include "model/entrystream.h"

class CWordItem;

// Entries as lines of text, for other programs: a text editor, a document, a spreadsheet.
// One line per entry with its word, transcription, meaning and lesson separated by tabs;
// the transcription in phonetic symbols, as the grid shows it.
namespace EntryLines {

// Every line ends in a line feed. Tabs and line breaks inside a field become spaces, so
// that each entry stays one line of four columns.
QString write(const std::vector<const CWordItem *> &entries);

// Reads text from other programs: a line per entry (LF or CRLF; blank lines at the end
// do not count), up to four tab-separated columns in the order above, missing columns
// empty and the lesson then 0. The transcription may be symbols or the font's codes.
// All or nothing: on success *entries holds one entry per line; on failure it is left as
// it was and *problem names the first line that cannot be stored and why.
bool read(const QString &text, EntryStream::WordList *entries, QString *problem);

} // namespace EntryLines
