/*
 * Checks that AppIcon::render draws a mostly opaque picture with transparent corners at each size
 * in AppIcon::kSizes. Once the program has started, it checks that the main window's icon and the
 * application's icon offer every one of those sizes, and that each pixmap matches a fresh render
 * exactly.
 */
#include <QApplication>

#include "app/appicon.h"
#include "support/appfixture.h"

namespace {

// Converting to one format lets pixel alpha reads and whole-image equality compare like with like,
// whatever format render or pixmap returns.
QImage asArgb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Transparent corners and a solid drawing that covers much of the square.
TEST(AppIcon, RendersTheDrawingAtEverySize)
{
    for (int size : AppIcon::kSizes) {
        const QImage image = asArgb(AppIcon::render(size));
        ASSERT_EQ(image.size(), QSize(size, size));
        for (QPoint corner : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
            EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << size;
        int opaque = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                opaque += qAlpha(image.pixel(x, y)) == 255;
        // More than half the pixels must be fully opaque; at a size of 16 that means more than 128
        // of the 256.
        EXPECT_GT(opaque, size * size / 2) << size;
    }
}

class AppIconTest : public AppFixture
{
};

TEST_F(AppIconTest, MainWindowAndApplicationCarryTheIcon)
{
    start();
    ASSERT_TRUE(started);
    for (const QIcon &icon : {frame()->windowIcon(), QApplication::windowIcon()}) {
        for (int size : AppIcon::kSizes) {
            EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
            // The icon's pixmap at each size must equal a fresh render pixel for pixel.
            EXPECT_EQ(asArgb(icon.pixmap(QSize(size, size)).toImage()), asArgb(AppIcon::render(size))) << size;
        }
    }
}

} // namespace
