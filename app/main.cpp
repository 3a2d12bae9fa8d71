#include <QApplication>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "app/appidentity.h"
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

} // namespace

int main(int argc, char *argv[])
{
    // Beyond the file-size limit (ulimit -f) a save then fails with EFBIG and says so,
    // keeping the edits and removing its temporary file, instead of the signal ending the
    // program in the middle of the write.
    std::signal(SIGXFSZ, SIG_IGN);
    if (!hasDisplay()) {
        std::fputs("lexicarium: no graphical display (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                   "Start it from a desktop session, or look into a library with the bwl tool:\n"
                   "  bwl info FILE.bwl\n",
                   stderr);
        return 3;
    }
    QApplication app(argc, argv);
    AppIdentity::apply();
    CLexicariumApp theApp;
    if (!theApp.InitInstance(QApplication::arguments()))
        return 1;
    const int result = QApplication::exec();
    theApp.ExitInstance();
    return result;
}
