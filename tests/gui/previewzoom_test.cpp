// The preview's zoom steps: 放大 and 缩小 go through the fits and the fixed sizes by how
// large each shows the paper in the window at hand, every step a clear change.
#include <gtest/gtest.h>

#include <QStringList>

#include "print/previewzoom.h"

namespace {

// A4 at 600 pixels per inch, on a 96-dpi screen, in a window of the given room.
PreviewZoom::Room a4In(QSize viewport)
{
    PreviewZoom::Room room;
    room.viewport = viewport;
    room.scrollBarExtent = 16;
    room.border = 28;
    room.paper = QSize(4960, 7016);
    room.screenDpi = 96;
    room.printerDpi = 600;
    return room;
}

QString steps(PreviewZoom zoom, const PreviewZoom::Room &room, bool larger)
{
    QStringList seen{zoom.label()};
    for (int i = 0; i < 10; ++i) {
        const PreviewZoom next = larger ? zoom.larger(room) : zoom.smaller(room);
        if (next == zoom)
            break;
        zoom = next;
        seen << zoom.label();
    }
    return seen.join(' ');
}

TEST(PreviewZoom, StepsGoByTheSizeTheyShowInTheWindow)
{
    const struct { QSize viewport; const char *in; const char *out; } cases[] = {
        // Fit width within a tenth of 100%: going in, 100% is too small a step after it;
        // going out, fit width is too small a step after 100%.
        {{790, 660}, "适合页面 适合宽度 150% 200% 300% 400%", "400% 300% 200% 150% 100% 适合页面"},
        // Both fits well below 100%.
        {{744, 660}, "适合页面 适合宽度 100% 150% 200% 300% 400%", "400% 300% 200% 150% 100% 适合宽度 适合页面"},
        // A wide, low window: fit width lies between 200% and 300%.
        {{1800, 400}, "适合页面 100% 150% 200% 适合宽度 300% 400%", "400% 300% 适合宽度 200% 150% 100% 适合页面"},
    };
    for (const auto &c : cases) {
        const PreviewZoom::Room room = a4In(c.viewport);
        EXPECT_EQ(steps(PreviewZoom::fitPage(), room, true).toStdString(), c.in) << c.viewport.width();
        EXPECT_EQ(steps(PreviewZoom::percent(400), room, false).toStdString(), c.out) << c.viewport.width();
    }
}

TEST(PreviewZoom, ScalesOfTheFitsAndTheFixedSizes)
{
    const PreviewZoom::Room room = a4In({744, 660});
    EXPECT_DOUBLE_EQ(PreviewZoom::percent(100).scale(room), 96.0 / 600);
    EXPECT_DOUBLE_EQ(PreviewZoom::percent(150).scale(room), 1.5 * 96 / 600);
    EXPECT_DOUBLE_EQ(PreviewZoom::fitPage().scale(room), (660.0 - 28) / 7016);
    // Taller than the window once fitted: the vertical scroll bar takes its room.
    EXPECT_DOUBLE_EQ(PreviewZoom::fitWidth().scale(room), (744.0 - 16 - 28) / 4960);
    // A window so low and wide that the fitted page needs no scroll bar.
    const PreviewZoom::Room low = a4In({744, 2000});
    EXPECT_DOUBLE_EQ(PreviewZoom::fitWidth().scale(low), (744.0 - 28) / 4960);
}

} // namespace
