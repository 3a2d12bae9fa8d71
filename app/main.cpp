#include <QApplication>
#include <QLocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "app/appidentity.h"
#include "app/apptranslations.h"
#include "app/lexicariumapp.h"

namespace {

bool hasDisplay()
{
    const auto set = [](const char *name) {
        const char *value = std::getenv(name);
        return value && *value;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}

// A PDF or a print without a dialog needs no screen.
bool asksToPrintWithoutWindow(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--print-pdf") == 0 || strcasecmp(argv[i], "/p") == 0 ||
            strcasecmp(argv[i], "/pt") == 0)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    // Beyond the file-size limit (ulimit -f) a save then fails with EFBIG and says so,
    // keeping the edits and removing its temporary file, instead of the signal ending the
    // program in the middle of the write.
    std::signal(SIGXFSZ, SIG_IGN);
    if (!hasDisplay() && asksToPrintWithoutWindow(argc, argv))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!hasDisplay()) {
        std::fputs("lexicarium: no graphical display (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                   "Start it from a desktop session, or look into a library with the bwl tool:\n"
                   "  bwl info FILE.bwl\n",
                   stderr);
        return 3;
    }
    QApplication app(argc, argv);
    AppIdentity::apply();
    AppTranslations::install(AppTranslations::messagesLocale());
    CLexicariumApp theApp;
    if (!theApp.InitInstance(QApplication::arguments()))
        return 1;
    if (theApp.finishedWithoutWindow())
        return theApp.exitCode();
    const int result = QApplication::exec();
    theApp.ExitInstance();
    return result;
}
