// The desktop's blocking loop: a frame of the window session, then a wait for the next one (the
// display's pacing, or a sleep where presents do not wait). The player's settings and photos go
// into the user's folders; --record FILE writes the session's input there.
#include "apps/desktop/desktop_runner.h"

#include <ctime>
#include <fstream>
#include <iostream>
#include <string>

#include "apps/player/photo_album.h"
#include "apps/player/settings_file.h"
#include "apps/player/user_folders.h"
#include "apps/window/window_session.h"
#include "engine/core/result.h"

namespace tiara::app {

int run_desktop(const AppOptions& options) {
    Result<std::unique_ptr<sdl::SdlWindow>> window = WindowSession::open_window(options);
    if (!window) {
        std::cerr << "tiara: " << window.error().message() << "\n"
                  << "tiara: to play without a display, run a script headless: tiara --headless --script FILE\n";
        return 1;
    }
    std::ofstream recording;
    if (!options.record.empty()) {
        recording.open(options.record, std::ios::binary | std::ios::trunc);
        if (!recording) {
            std::cerr << "tiara: cannot write the recording '" << options.record << "'\n";
            return 2;
        }
    }
    const UserFolders folders = UserFolders::of_this_user();
    const PhotoAlbum album(folders.pictures.empty() ? std::string() : folders.pictures + "/tiara");
    PlayerStorage storage{std::make_unique<SettingsFile>(SettingsFile::path_in(folders.config_home)),
                          [album](const Bytes& png) { return album.add(png, std::time(nullptr)); }};
    std::unique_ptr<WindowSession> session =
        WindowSession::start(options, std::move(window).value(), {}, std::move(storage));
    if (!session) {
        std::cerr << "tiara: the game failed to launch\n";
        return 1;
    }
    if (recording.is_open()) session->controls().record(recording);
    while (session->frame()) session->wait_for_next_frame();
    return 0;
}

}  // namespace tiara::app
