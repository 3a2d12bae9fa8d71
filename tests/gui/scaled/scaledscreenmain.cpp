// Runs the tests on a 1280 x 900 screen at scale factor 2, which an application can only be
// given before it starts.
#include <QApplication>
#include <gtest/gtest.h>

#include "app/appidentity.h"
#include "platform/fonts.h"

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" SCALED_SCREEN_CONFIG);
    qputenv("QT_SCALE_FACTOR", "2");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    AppIdentity::apply();
    Fonts::registerSubstitutions();
    return RUN_ALL_TESTS();
}
