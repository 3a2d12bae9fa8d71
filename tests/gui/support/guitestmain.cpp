/*
 * Runs every GUI test under one application that carries the program's identity, message
 * translations and font substitutions.
 */
#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

#include "app/appidentity.h"
#include "app/apptranslations.h"
#include "platform/fonts.h"

int main(int argc, char **argv)
{
    // Set before the QApplication exists, which reads it; a platform already chosen in the
    // environment is kept.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen"
                                                                   : qgetenv("QT_QPA_PLATFORM"));
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    AppIdentity::apply();
    AppTranslations::install(AppTranslations::messagesLocale());
    Fonts::registerSubstitutions();
    return RUN_ALL_TESTS();
}
