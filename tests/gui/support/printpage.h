#pragma once

#include <QImage>

// A white page at 600 dots per inch, the resolution the print tests lay pages out for.
inline QImage printPage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.setDotsPerMeterX(23622);   // 600 per inch
    image.setDotsPerMeterY(23622);
    image.fill(Qt::white);
    return image;
}
