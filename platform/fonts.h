#pragma once

#include <QFont>
#include <QString>

// The faces that libraries are shown in, and what stands in for them on Linux.
namespace Fonts {

extern const char kWordFace[];       // "Courier"
extern const char kTextFace[];       // "宋体"

// Registers substitutes for the faces above that a Linux desktop seldom has. Call once.
void registerSubstitutions();

// The first installed family that draws every phonetic symbol a transcription can show.
QString phoneticFamily();

// A font of the face at the size in tenths of a point (100 = 10 point).
QFont pointFont(const QString &face, int tenthsOfPoint);

} // namespace Fonts
