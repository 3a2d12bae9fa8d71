/*
 * Names the faces the libraries are shown in, registers substitute families that Qt falls back on
 * when a face is missing, and picks a family for phonetic transcriptions. phoneticFamily tests
 * candidates glyph by glyph on its first call and keeps that answer for the rest of the run.
 */
#include "platform/fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

#include "model/phoneticsymbols.h"

namespace Fonts {

const char kWordFace[] = "Courier";
const char kTextFace[] = "宋体";

void registerSubstitutions()
{
    QFont::insertSubstitutions(QString::fromUtf8(kTextFace),
                               {"SimSun", "Noto Serif CJK SC", "AR PL UMing CN",
                                "Noto Sans CJK SC", "WenQuanYi Zen Hei"});
    // The printed word's face.
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {"Liberation Serif", "DejaVu Serif", "Noto Serif", "FreeSerif"});
    QFont::insertSubstitutions(QString::fromUtf8(kWordFace),
                               {"Courier New", "Liberation Mono", "DejaVu Sans Mono",
                                "Noto Sans Mono", "Monospace"});
}

namespace {

bool coversTranscriptions(const QString &family)
{
    const QFontMetrics metrics{QFont(family)};
    // Checks the symbol for every printable ASCII code, 0x20 to 0x7E, one character at a time, so
    // a single missing glyph rejects the family.
    for (int code = 0x20; code < 0x7F; ++code) {
        const QString symbol = QString::fromUtf8(PhoneticSymbols::symbolOf((unsigned char)code));
        for (char32_t c : symbol.toUcs4()) {
            if (!metrics.inFontUcs4(c))
                return false;
        }
    }
    // The family must also have glyphs for U+27E8 and U+27E9.
    return metrics.inFontUcs4(0x27E8) && metrics.inFontUcs4(0x27E9);
}

} // namespace

QString phoneticFamily()
{
    // Computed once, in the static's initializer on the first call; later calls return the same
    // family even if fonts are installed in the meantime.
    static const QString family = [] {
        // Families known to draw every symbol well come first; then any that can.
        QStringList candidates = {QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans"),
                                  QStringLiteral("FreeSans"), QStringLiteral("Liberation Sans")};
        // The whole installed list follows the preferred ones, so a preferred family may be tested
        // twice; the first that passes wins.
        candidates += QFontDatabase::families();
        for (const QString &candidate : candidates) {
            if (QFontDatabase::hasFamily(candidate) && coversTranscriptions(candidate))
                return candidate;
        }
        // If no family covers every symbol, the system's general font is used.
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return family;
}

QFont pointFont(const QString &face, int tenthsOfPoint)
{
    QFont font(face);
    // For example, 95 gives a 9.5 point font.
    font.setPointSizeF(tenthsOfPoint / 10.0);
    // Only the word face gets the typewriter hint, which asks for a fixed-pitch substitute.
    if (face == QLatin1String(kWordFace))
        font.setStyleHint(QFont::TypeWriter);
    return font;
}

} // namespace Fonts
