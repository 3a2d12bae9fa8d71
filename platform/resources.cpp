#include "platform/resources.h"

#include <QtGlobal>

// Outside any namespace, as the resource macro needs.
static void initLexicariumResources()
{
    Q_INIT_RESOURCE(lexicarium);
}

namespace Resources {

void init()
{
    static const bool done = [] {
        initLexicariumResources();
        return true;
    }();
    Q_UNUSED(done);
}

} // namespace Resources
