#pragma once

#include <QMarginsF>
#include <QString>

class QPaintDevice;

// The print settings keep each margin in tenths of a millimetre from the paper's edge
// (100 = 10 mm), so that a margin keeps its place on paper whatever the printer's own
// unprintable border and resolution.
namespace PaperMargins {

// "10.0 毫米" for 100.
QString millimetresText(int tenths);

// Where the paper's edges lie from the device's origin, in the device's pixels: a printer
// or PDF writer paints inside its page layout's margins, a plain picture from its corner.
QMarginsF deviceBorder(const QPaintDevice &device);

// A margin as a distance in device pixels from the side of the area the device paints:
// the margin less the device's own border there, never below 0.
int toDevice(int tenths, qreal border, int pixelsPerInch);

} // namespace PaperMargins
