// Built in place of desktop_runner.cpp while the desktop window is not part of the build.
#include <iostream>

#include "apps/desktop_runner.h"

namespace tiara::app {

int run_desktop(const AppOptions&) {
    std::cerr << "tiara: the desktop window is not built; use --headless --script FILE\n";
    return 1;
}

}  // namespace tiara::app
