#pragma once

// The program's pictures (icon, print logos) and its help text are compiled into a static library, where
// nothing would pull them in unless asked. Safe to call any number of times.
namespace Resources {
void init();
}
