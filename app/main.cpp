#include <QApplication>
#include <cstdio>
#include <cstdlib>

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
    if (!hasDisplay()) {
        std::fputs("lexicarium: no graphical display (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                   "Start it from a desktop session, or look into a library with the bwl tool:\n"
                   "  bwl info FILE.bwl\n",
                   stderr);
        return 3;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lexicarium"));
    QApplication::setApplicationDisplayName(QStringLiteral("Lexicarium"));
    // Lets a desktop find the entry it was started from, and so its icon.
    QApplication::setDesktopFileName(QStringLiteral("lexicarium"));
    CLexicariumApp theApp;
    if (!theApp.InitInstance(QApplication::arguments()))
        return 1;
    const int result = QApplication::exec();
    theApp.ExitInstance();
    return result;
}
