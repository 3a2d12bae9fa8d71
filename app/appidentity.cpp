#include "app/appidentity.h"

#include <QGuiApplication>

namespace AppIdentity {

const char kApplicationName[] = "Lexicarium";
const char kDisplayName[] = "vador";

void apply()
{
    QGuiApplication::setApplicationName(QLatin1String(kApplicationName));
    QGuiApplication::setApplicationDisplayName(QLatin1String(kDisplayName));
}

} // namespace AppIdentity
