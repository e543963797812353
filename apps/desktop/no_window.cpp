// Built in place of the window and the screenshots when SDL is not part of the build
// (-DTIARA_WITH_SDL=OFF): the executable plays scripts headless and says what it cannot do.
#include <iostream>

#include "apps/desktop/desktop_runner.h"
#include "apps/desktop/exit_status.h"
#include "apps/script/frame_shots.h"
#include "apps/script/script_runner.h"
#include "engine/core/message_text.h"

namespace tiara::app {

int run_desktop(const AppOptions&) {
    std::cerr << "tiara: this build has no window (built without SDL); use --headless --script FILE\n";
    return ExitStatus::no_launch;
}

void write_shots(ScriptRunner& runner, const std::string&) {
    runner.set_shot_handler([](const std::string& name) -> Result<void> {
        const Error cannot("this build cannot draw (built without SDL)");
        std::cerr << "tiara: shot " << quote_token(name) << ": " << cannot.message() << '\n';
        return cannot;
    });
}

}  // namespace tiara::app
