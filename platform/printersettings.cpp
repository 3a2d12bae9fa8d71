/*
 * Creates the shared printer on the first call, at high resolution and then fixed to kResolution;
 * it is never deleted, so every call returns the same object.
 */
#include "platform/printersettings.h"

#include <QPrinter>

namespace PrinterSettings {

QPrinter &printer()
{
    static QPrinter *shared = [] {
        auto *p = new QPrinter(QPrinter::HighResolution);
        p->setResolution(kResolution);
        return p;
    }();
    return *shared;
}

} // namespace PrinterSettings
