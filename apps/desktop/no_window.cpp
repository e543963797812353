// Built in place of the window when SDL is not part of the build (-DTIARA_WITH_SDL=OFF): the
// executable plays scripts headless, screenshots and all, and says what it cannot do.
#include <iostream>

#include "apps/desktop/desktop_runner.h"
#include "apps/desktop/exit_status.h"

namespace tiara::app {

int run_desktop(const AppOptions&) {
    std::cerr << "tiara: this build has no window (built without SDL); use --headless --script FILE\n";
    return ExitStatus::no_launch;
}

}  // namespace tiara::app
