/*
 * Chooses the family a print face is drawn in, caching each answer for the life of the process, so
 * each face's fonts are probed once.
 */
#include "print/printfamily.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QRawFont>

namespace PrintFamily {

bool sharesRadicalGlyphs(const QString &family)
{
    const QRawFont raw = QRawFont::fromFont(QFont(family));
    if (!raw.isValid())
        return false;
    // ⼈ 人, ⽰ 示, ⼊ 入, ⻔ 门: Kangxi radicals and a radical supplement form beside the
    // ideographs whose shape they share.
    const char32_t pairs[][2] = {{0x2F08, 0x4EBA}, {0x2F70, 0x793A}, {0x2F0A, 0x5165}, {0x2ED4, 0x95E8}};
    for (const auto &pair : pairs) {
        const QList<quint32> glyphs = raw.glyphIndexesForString(QString::fromUcs4(pair, 2));
        // Glyph index 0 is the missing glyph, so a pair counts only when both characters map to
        // one real glyph.
        if (glyphs.size() == 2 && glyphs[0] != 0 && glyphs[0] == glyphs[1])
            return true;
    }
    return false;
}

QString forFace(const QString &face)
{
    static QHash<QString, QString> chosen;
    const auto known = chosen.constFind(face);
    if (known != chosen.constEnd())
        return *known;
    QString family = face;
    if (!QFontDatabase::hasFamily(face)) {
        for (const QString &substitute : QFont::substitutes(face)) {
            // The first installed substitute that keeps the radicals apart wins; when none does,
            // face is kept and the font system chooses.
            if (QFontDatabase::hasFamily(substitute) && !sharesRadicalGlyphs(substitute)) {
                family = substitute;
                break;
            }
        }
    }
    chosen.insert(face, family);
    return family;
}

} // namespace PrintFamily
