#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// Sizes and places a window so that it lies wholly in a screen's room for windows (its
// available geometry, in the device-independent pixels of the current scale factor).
// A window's place is given as a widget gives it: the top-left corner of its frame and
// the size inside the frame.
class ScreenFit
{
public:
    // Left for a window's frame and title bar, which are not known before it is shown.
    static const QSize kFrameAllowance;

    explicit ScreenFit(const QRect &available, const QSize &frame = kFrameAllowance);
    // The room of the screen that holds point, else of the primary screen.
    static ScreenFit atPoint(const QPoint &point);
    // The room of the screen the widget is on, else of the primary screen.
    static ScreenFit forWidget(const QWidget *widget);

    const QRect &available() const { return m_available; }
    // The largest size inside the frame for which the framed window still fits.
    QSize largestSize() const;
    // preferred when the window fits at that size, else nine tenths of the room each way.
    QSize firstSize(const QSize &preferred) const;
    // place with its size bounded to the room, moved as little as needed to lie inside it.
    QRect fitted(const QRect &place) const;
    bool fits(const QRect &place) const;

private:
    QRect m_available;
    QSize m_frame;
};
