#pragma once

#include <QString>
#include <string_view>

class QFontMetrics;

// The start of a library text, for showing it where only the start can be seen: a grid cell,
// a tree label, a printed line. A field may hold a hundred megabytes, so only as many
// characters as could be seen are converted, measured and drawn.
namespace VisibleText {

struct Start
{
    QString text;
    bool cut = false;   // the text goes on after these characters

    // The characters, with "…" when the text goes on.
    QString withEllipsis() const;
};

// How many characters a width of pixels can show at most: no character is narrower than a
// pixel, and the one after those tells that the text goes on.
qsizetype charactersFor(int width);

// The first characters (at most maxCharacters) of GBK text.
Start fromGbk(std::string_view gbk, qsizetype maxCharacters);
// The first symbols (at most maxCharacters) of a transcription's phonetic codes.
Start phoneticSymbols(std::string_view codes, qsizetype maxCharacters);

// The start as it fits width: whole when it fits and nothing is cut off, else as much as
// fits followed by "…".
QString elided(const Start &start, const QFontMetrics &metrics, int width);

} // namespace VisibleText
