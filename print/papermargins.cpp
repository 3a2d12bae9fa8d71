/*
 * Converts the stored margins, in tenths of a millimetre from the paper's edge, into device
 * pixels. deviceBorder finds how far the painted area lies inside the paper, and toDevice
 * subtracts that from the margin.
 */
#include "print/papermargins.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <cmath>

namespace PaperMargins {

QString millimetresText(int tenths)
{
    // Example: 105 becomes "10.5 毫米", with always one decimal place.
    return QCoreApplication::translate("PaperMargins", "%1 毫米").arg(tenths / 10.0, 0, 'f', 1);
}

QMarginsF deviceBorder(const QPaintDevice &device)
{
    const auto *paged = dynamic_cast<const QPagedPaintDevice *>(&device);
    // A device that is not paged, or a layout in full-page mode, paints from the paper's corner,
    // so there is no border.
    if (!paged || paged->pageLayout().mode() == QPageLayout::FullPageMode)
        return {};
    const QPageLayout layout = paged->pageLayout();
    const QRectF full = layout.fullRectPoints();
    const QRectF paint = layout.paintRectPoints();
    const qreal perPoint = device.logicalDpiX() / 72.0;
    // The page layout's rectangles are in points (1/72 inch), hence the scaling by logical DPI /
    // 72.
    return QMarginsF(paint.left() - full.left(), paint.top() - full.top(), full.right() - paint.right(),
                     full.bottom() - paint.bottom()) * perPoint;
}

int toDevice(int tenths, qreal border, int pixelsPerInch)
{
    // There are 254 tenths of a millimetre per inch. Example: 100 at 600 dpi is 236.2 px, less a
    // border of 50 gives 186.
    const qreal fromEdge = tenths / 254.0 * pixelsPerInch;
    return std::max(0, int(std::lround(fromEdge - border)));
}

} // namespace PaperMargins
