#pragma once

#include <cstdint>

class QFont;
class QString;

// A font as the print settings keep it: the fields of a Windows LOGFONT, with the height
// as a positive size in tenths of a point (110 = 11 pt), not yet a device height. The face
// is UTF-8, at most 31 bytes.
struct LogFont
{
    int32_t lfHeight = 0;
    int32_t lfWidth = 0;
    int32_t lfEscapement = 0;
    int32_t lfOrientation = 0;
    int32_t lfWeight = 400;
    uint8_t lfItalic = 0;
    uint8_t lfUnderline = 0;
    uint8_t lfStrikeOut = 0;
    uint8_t lfCharSet = 1;          // DEFAULT_CHARSET
    uint8_t lfOutPrecision = 2;     // OUT_CHARACTER_PRECIS
    uint8_t lfClipPrecision = 1;    // CLIP_CHARACTER_PRECIS
    uint8_t lfQuality = 0;
    uint8_t lfPitchAndFamily = 0;
    char lfFaceName[32] = {};

    // A record of the template every default starts from, with its own size, weight and face.
    static LogFont make(int tenthsOfPoint, int weight, const char *face);
    void setFace(const char *face);

    // The device height a font of this size takes: the size divided by -10, times the
    // device's pixels per inch, divided by 72, each step truncating toward zero. Negative:
    // a character height.
    int deviceHeight(int pixelsPerInch) const;

    // The font for a device with that many pixels per inch, in the family it prints in
    // (PrintFamily).
    QFont toFont(int pixelsPerInch) const;
    // The same font at its size in points, for the screen.
    QFont toPointFont() const;
    // The point font in the family it is really drawn in: the installed family that stands
    // in for a face the system lacks ("宋体", "Times New Roman"). What the font dialog opens on.
    QFont toResolvedFont() const;
    // Takes face, size (to the nearest tenth of a point), weight, italic, underline and
    // strike-out from font; the other fields stay.
    void setFromFont(const QFont &font);
    // Takes from chosen only what differs from shown, the font the dialog opened on: a
    // dialog closed with OK and no change leaves the record as it was, and a new size
    // keeps the face and the weight.
    void applyChoice(const QFont &shown, const QFont &chosen);
    // "face,size" as a font button shows it: whole points as "11", others as "10.5".
    QString caption() const;
};
