#pragma once

#include <QString>
#include <string>

// The system clipboard as the word grid uses it: the entries' block under the program's
// own type, beside lines of text for other programs. Two running copies of the program,
// or two libraries in one, exchange entries through the block.
namespace WordClipboard {

// The entries' format as the clipboard names it.
extern const char kMimeType[];
// The format's name as the program has always registered it with the system clipboard.
extern const char kFormatName[];

// The type the block is put under here: the format's registered name on Windows, where
// clipboard formats are named so, and the MIME type everywhere else.
QString blockType();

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
