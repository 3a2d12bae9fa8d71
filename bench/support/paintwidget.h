#pragma once

#include <QImage>
#include <QWidget>

#include <benchmark/benchmark.h>

// Paints the widget once into an image, as a screen update would.
inline void paintWidget(QWidget *widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    widget->render(&image);
    benchmark::DoNotOptimize(image.constBits());
}
