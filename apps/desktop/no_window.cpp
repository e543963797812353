// Built in place of the window and the screenshots when SDL is not part of the build
// (-DTIARA_WITH_SDL=OFF): the executable plays scripts headless and says what it cannot do.
#include <iostream>

#include "apps/desktop/desktop_runner.h"
#include "apps/script/frame_shots.h"
#include "apps/script/script_runner.h"

namespace tiara::app {

int run_desktop(const AppOptions&) {
    std::cerr << "tiara: this build has no window (built without SDL); use --headless --script FILE\n";
    return 1;
}

void write_shots(ScriptRunner& runner, const std::string&) {
    runner.set_shot_handler([](const std::string& name) {
        std::cerr << "tiara: shot " << name << ": this build cannot draw (built without SDL)\n";
    });
}

}  // namespace tiara::app
