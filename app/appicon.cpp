#include "app/appicon.h"

#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <algorithm>
#include <QPixmap>
#include <QSvgRenderer>

#include "platform/resources.h"


namespace AppIcon {

QImage render(int size)
{
    Resources::init();
    QSvgRenderer drawing(QStringLiteral(":/icons/lexicarium.svg"));
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawing.render(&painter);
    return image;
}

namespace {

// Renders a size only when someone asks for it: a window manager wants one or two of them,
// and drawing all of them would slow the start down.
class DrawnIconEngine : public QIconEngine
{
public:
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        const int side = nearestSize(std::min(size.width(), size.height()));
        QPixmap &cached = m_renders[side];
        if (cached.isNull())
            cached = QPixmap::fromImage(render(side));
        if (mode == QIcon::Disabled)
            return QIcon(cached).pixmap(cached.size(), QIcon::Disabled);
        return cached;
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = nearestSize(std::min(size.width(), size.height()));
        return QSize(side, side);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int size : kSizes)
            sizes << QSize(size, size);
        return sizes;
    }
    QIconEngine *clone() const override { return new DrawnIconEngine(*this); }

private:
    // The largest size that fits, as a pixmap icon with all the renders would choose.
    static int nearestSize(int wanted)
    {
        int best = kSizes[0];
        for (int size : kSizes) {
            if (size <= wanted)
                best = size;
        }
        return best;
    }

    QHash<int, QPixmap> m_renders;
};

} // namespace

QIcon icon()
{
    return QIcon(new DrawnIconEngine);
}

} // namespace AppIcon
