#include "print/logfont.h"

#include <QFont>
#include <algorithm>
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

QFont LogFont::toFont(int pixelsPerInch) const
{
    QFont font(QString::fromUtf8(lfFaceName));
    font.setPixelSize(std::max(1, -deviceHeight(pixelsPerInch)));
    font.setWeight(QFont::Weight(std::clamp(int(lfWeight), 1, 1000)));
    font.setItalic(lfItalic != 0);
    font.setUnderline(lfUnderline != 0);
    font.setStrikeOut(lfStrikeOut != 0);
    return font;
}
