#include "print/logfont.h"

#include <QByteArray>
#include <QFont>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstring>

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
    std::strncpy(lfFaceName, face, sizeof lfFaceName - 1);
}

int LogFont::deviceHeight(int pixelsPerInch) const
{
    return (lfHeight / -10) * pixelsPerInch / 72;
}

namespace {

void applyStyle(const LogFont &record, QFont &font)
{
    font.setWeight(QFont::Weight(std::clamp(int(record.lfWeight), 1, 1000)));
    font.setItalic(record.lfItalic != 0);
    font.setUnderline(record.lfUnderline != 0);
    font.setStrikeOut(record.lfStrikeOut != 0);
}

} // namespace

QFont LogFont::toFont(int pixelsPerInch) const
{
    QFont font(QString::fromUtf8(lfFaceName));
    font.setPixelSize(std::max(1, -deviceHeight(pixelsPerInch)));
    applyStyle(*this, font);
    return font;
}

QFont LogFont::toPointFont() const
{
    QFont font(QString::fromUtf8(lfFaceName));
    font.setPointSizeF(std::max(1, int(lfHeight)) / 10.0);
    applyStyle(*this, font);
    return font;
}

void LogFont::setFromFont(const QFont &font)
{
    // The face is cut to the record's 31 bytes at a character boundary.
    QByteArray face = font.family().toUtf8();
    qsizetype keep = sizeof lfFaceName - 1;
    if (face.size() > keep) {
        while (keep > 0 && (uchar(face[keep]) & 0xC0) == 0x80)
            --keep;
        face.truncate(keep);
    }
    setFace(face.constData());
    const qreal points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / 96.0;
    lfHeight = int32_t(std::lround(points * 10));
    lfWeight = font.weight();
    lfItalic = font.italic();
    lfUnderline = font.underline();
    lfStrikeOut = font.strikeOut();
}

QString LogFont::caption() const
{
    const QString size = lfHeight % 10 == 0 ? QString::number(lfHeight / 10) : QString::number(lfHeight / 10.0, 'f', 1);
    return QString::fromUtf8(lfFaceName) + QLatin1Char(',') + size;
}
