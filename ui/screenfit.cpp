/*
 * Keeps windows inside a screen's available geometry, leaving a frame allowance around the client
 * size. It falls back to the primary screen when no screen is found.
 */
#include "ui/screenfit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

QRect availableOn(const QScreen *screen)
{
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // With no screen at all, the room is an empty rectangle.
    return screen ? screen->availableGeometry() : QRect();
}

// The start that puts a length inside [low, low + room), or low when it is longer.
int placedStart(int start, int length, int low, int room)
{
    // For example, start 900, length 300, low 0, room 1000 gives min(900, 700) = 700. Length 1200
    // gives max(0, -200) = 0.
    return std::max(low, std::min(start, low + room - length));
}

} // namespace

const QSize ScreenFit::kFrameAllowance(16, 48);

ScreenFit::ScreenFit(const QRect &available, const QSize &frame) : m_available(available), m_frame(frame)
{
}

ScreenFit ScreenFit::atPoint(const QPoint &point)
{
    return ScreenFit(availableOn(QGuiApplication::screenAt(point)));
}

ScreenFit ScreenFit::forWidget(const QWidget *widget)
{
    return ScreenFit(availableOn(widget ? widget->screen() : nullptr));
}

QSize ScreenFit::largestSize() const
{
    // Never below 1×1, so even a room smaller than the frame yields a usable size.
    return (m_available.size() - m_frame).expandedTo(QSize(1, 1));
}

bool ScreenFit::fits(const QRect &place) const
{
    // The place is grown by the frame before the test, since the given size excludes it.
    return m_available.contains(QRect(place.topLeft(), place.size() + m_frame));
}

QSize ScreenFit::firstSize(const QSize &preferred) const
{
    if (preferred.width() + m_frame.width() <= m_available.width()
        && preferred.height() + m_frame.height() <= m_available.height())
        return preferred;
    // For example, a 1920×1040 room gives 1728×936, already below the largest size of 1904×992.
    return (m_available.size() * 0.9).boundedTo(largestSize());
}

QRect ScreenFit::fitted(const QRect &place) const
{
    const QSize size = place.size().boundedTo(largestSize());
    const QSize framed = size + m_frame;
    // Places the framed size, so the frame and title bar land inside the room too.
    const QPoint corner(placedStart(place.x(), framed.width(), m_available.x(), m_available.width()),
                        placedStart(place.y(), framed.height(), m_available.y(), m_available.height()));
    return QRect(corner, size);
}
