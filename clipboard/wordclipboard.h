#pragma once

#include <QString>
#include <string>

// The system clipboard as the word grid uses it: the entries' block under the program's
// own type, beside lines of text for other programs. Two running copies of the program,
// or two libraries in one, exchange entries through the block.
namespace WordClipboard {

// The entries' format: its name, and the MIME type that the clipboard knows it by.
extern const char kFormatName[];
extern const char kMimeType[];
QString mimeType();

bool offersEntries();
bool offersText();
// Text alone: the paste keys of a text field then paste into the field.
bool offersOnlyText();

// Replaces what the clipboard holds with the block and its text.
void put(const std::string &block, const QString &text);
// The block on the clipboard; false when it holds none.
bool entries(std::string *block);
QString text();

} // namespace WordClipboard
