#pragma once

#include <QString>

// The family a print font is drawn in. A face the system lacks ("宋体") stands in through its
// substitutes; for printing, a substitute whose character map sends the Kangxi radicals to
// the glyphs of the ideographs (示 and ⽰ one glyph) is passed over while another is
// installed: a PDF names each glyph's text by one code point, and for such a font it names
// the radical, so that the PDF's text would read "⽰" where the page shows 示.
namespace PrintFamily {

// face itself when installed; else the first installed substitute whose glyphs each stand
// for one character; else face, left to the font system's own choice.
QString forFace(const QString &face);

// Whether family draws a radical and its ideograph with one glyph.
bool sharesRadicalGlyphs(const QString &family);

} // namespace PrintFamily
