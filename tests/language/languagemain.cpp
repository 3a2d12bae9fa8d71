#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

#include "app/appidentity.h"
#include "app/apptranslations.h"
#include "platform/fonts.h"

// The window's language is chosen from the environment, as the program chooses it: CTest
// runs these tests once under zh_CN and once under en_US.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    AppIdentity::apply();
    AppTranslations::install(AppTranslations::messagesLocale());
    Fonts::registerSubstitutions();
    return RUN_ALL_TESTS();
}
