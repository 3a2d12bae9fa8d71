/*
 * Converts between the stored LOGFONT-style record and QFont. toFont scales the size to a device's
 * pixels for printing, toPointFont gives the size in points for the screen, and toResolvedFont
 * maps the face to the installed family and its style name for the font dialog. setFromFont copies
 * a whole QFont back, while applyChoice copies only what the dialog changed; both cut the face to
 * the record's 31 bytes at a character boundary. caption formats face and size for the buttons.
 */
#include "print/logfont.h"

#include <QByteArray>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cmath>
#include <cstring>

#include "print/printfamily.h"

LogFont LogFont::make(int tenthsOfPoint, int weight, const char *face)
{
    LogFont font;
    font.lfHeight = tenthsOfPoint;
    font.lfWeight = weight;
    font.setFace(face);
    return font;
}

void LogFont::setFace(const char *face)
{
    std::memset(lfFaceName, 0, sizeof lfFaceName);
    // Zeroing first and copying at most 31 bytes keeps a terminating zero in the 32-byte array;
    // the cut counts bytes, not characters.
    std::strncpy(lfFaceName, face, sizeof lfFaceName - 1);
}

int LogFont::deviceHeight(int pixelsPerInch) const
{
    // Worked at 600 pixels per inch: 110 / -10 = -11, times 600 is -6600, divided by 72 is -91.
    // The first division drops the tenths, so 105 gives -10 here, as 100 does.
    return (lfHeight / -10) * pixelsPerInch / 72;
}

namespace {

void applyStyle(const LogFont &record, QFont &font)
{
    // Clamped into Qt's 1 to 1000 weight range.
    font.setWeight(QFont::Weight(std::clamp(int(record.lfWeight), 1, 1000)));
    font.setItalic(record.lfItalic != 0);
    font.setUnderline(record.lfUnderline != 0);
    font.setStrikeOut(record.lfStrikeOut != 0);
}

} // namespace

QFont LogFont::toFont(int pixelsPerInch) const
{
    QFont font(PrintFamily::forFace(QString::fromUtf8(lfFaceName)));
    // deviceHeight is negative, so it is negated; the pixel size is at least 1.
    font.setPixelSize(std::max(1, -deviceHeight(pixelsPerInch)));
    applyStyle(*this, font);
    return font;
}

QFont LogFont::toPointFont() const
{
    QFont font(QString::fromUtf8(lfFaceName));
    // Heights below 1 are taken as 1 tenth, so 0 gives a 0.1-point font.
    font.setPointSizeF(std::max(1, int(lfHeight)) / 10.0);
    applyStyle(*this, font);
    return font;
}

namespace {

// The family's own name for the style of font: the font dialog shows style names, and a
// family may call its regular style "Book" or "Regular" and have condensed ones beside it.
// The shortest of the names with the font's weight and slant is the plain one; failing
// that, the nearest weight with the same slant.
QString styleNameOf(const QString &family, const QFont &font)
{
    QString best;
    int bestDistance = INT_MAX;
    for (const QString &style : QFontDatabase::styles(family)) {
        if (QFontDatabase::italic(family, style) != font.italic())
            continue;
        const int distance = std::abs(QFontDatabase::weight(family, style) - font.weight());
        // Equal distances go to the shorter style name. The first style with the right slant is
        // always taken, since any distance is below INT_MAX; with no style of that slant the name
        // stays empty.
        if (distance < bestDistance || (distance == bestDistance && style.size() < best.size())) {
            best = style;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace

QFont LogFont::toResolvedFont() const
{
    QFont font = toPointFont();
    font.setFamily(PrintFamily::forFace(font.family()));
    // QFontInfo reports the family the font actually matched, after substitution.
    const QString family = QFontInfo(font).family();
    font.setFamily(family);
    font.setStyleName(styleNameOf(family, font));
    return font;
}

namespace {

// The face cut to the record's 31 bytes at a character boundary.
QByteArray faceOf(const QFont &font, qsizetype room)
{
    QByteArray face = font.family().toUtf8();
    qsizetype keep = room;
    if (face.size() > keep) {
        // face[keep] is the first byte dropped; while it is a UTF-8 continuation byte (10xxxxxx)
        // the cut moves back, so it lands at the start of a character.
        while (keep > 0 && (uchar(face[keep]) & 0xC0) == 0x80)
            --keep;
        face.truncate(keep);
    }
    return face;
}

int32_t tenthsOfPoint(const QFont &font)
{
    // A pixel-sized font is converted at 96 pixels per inch: 16 pixels gives 12 points, stored as
    // 120.
    const qreal points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / 96.0;
    return int32_t(std::lround(points * 10));
}

} // namespace

void LogFont::setFromFont(const QFont &font)
{
    setFace(faceOf(font, sizeof lfFaceName - 1).constData());
    lfHeight = tenthsOfPoint(font);
    lfWeight = font.weight();
    lfItalic = font.italic();
    lfUnderline = font.underline();
    lfStrikeOut = font.strikeOut();
}

void LogFont::applyChoice(const QFont &shown, const QFont &chosen)
{
    if (chosen.family() != shown.family())
        setFace(faceOf(chosen, sizeof lfFaceName - 1).constData());
    // Comparing sizes in rounded tenths keeps a size the user left alone from counting as a
    // change.
    if (tenthsOfPoint(chosen) != tenthsOfPoint(shown))
        lfHeight = tenthsOfPoint(chosen);
    if (chosen.weight() != shown.weight())
        lfWeight = chosen.weight();
    if (chosen.italic() != shown.italic())
        lfItalic = chosen.italic();
    if (chosen.underline() != shown.underline())
        lfUnderline = chosen.underline();
    if (chosen.strikeOut() != shown.strikeOut())
        lfStrikeOut = chosen.strikeOut();
}

QString LogFont::caption() const
{
    // 110 gives "11" and 105 gives "10.5".
    const QString size = lfHeight % 10 == 0 ? QString::number(lfHeight / 10) : QString::number(lfHeight / 10.0, 'f', 1);
    return QString::fromUtf8(lfFaceName) + QLatin1Char(',') + size;
}
