#include "app/appicon.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

// The resources live in a static library, where nothing else would pull them in.
static void initResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(lexicarium);
        return true;
    }();
    Q_UNUSED(done);
}

namespace AppIcon {

QImage render(int size)
{
    initResources();
    QSvgRenderer drawing(QStringLiteral(":/icons/lexicarium.svg"));
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawing.render(&painter);
    return image;
}

QIcon icon()
{
    QIcon result;
    for (int size : kSizes)
        result.addPixmap(QPixmap::fromImage(render(size)));
    return result;
}

} // namespace AppIcon
