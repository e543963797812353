// The desktop's blocking loop: a frame of the window session, then a wait for the next one (the
// display's pacing, or a sleep where presents do not wait).
#include "apps/desktop_runner.h"

#include <iostream>
#include <string>

#include "apps/window_session.h"

namespace tiara::app {

int run_desktop(const AppOptions& options) {
    std::string error;
    std::unique_ptr<sdl::SdlWindow> window = WindowSession::open_window(options, error);
    if (!window) {
        std::cerr << "tiara: " << error << "\n"
                  << "tiara: to play without a display, run a script headless: tiara --headless --script FILE\n";
        return 1;
    }
    std::unique_ptr<WindowSession> session = WindowSession::start(options, std::move(window));
    if (!session) {
        std::cerr << "tiara: the game failed to launch\n";
        return 1;
    }
    while (session->frame()) session->wait_for_next_frame();
    return 0;
}

}  // namespace tiara::app
