#include "app/appidentity.h"

#include <QGuiApplication>

namespace AppIdentity {

const char kApplicationName[] = "Lexicarium";
const char kDisplayName[] = "vador";

void apply()
{
    QGuiApplication::setApplicationName(QLatin1String(kApplicationName));
    QGuiApplication::setApplicationDisplayName(QLatin1String(kDisplayName));
    // Lets a desktop find the entry the program was started from, and so its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("lexicarium"));
}

} // namespace AppIdentity
