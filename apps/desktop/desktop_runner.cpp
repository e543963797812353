// The desktop's blocking loop: a frame of the window session, then a wait for the next one (the
// display's pacing, or a sleep where presents do not wait). The player's settings and photos go
// into the user's folders; --record FILE writes the session's input there, replacing FILE only
// once the session has ended and the script is whole.
#include "apps/desktop/desktop_runner.h"

#include <ctime>
#include <iostream>
#include <optional>
#include <string>

#include "apps/desktop/exit_status.h"
#include "apps/script/file_replacement.h"
#include "apps/player/photo_album.h"
#include "apps/player/settings_file.h"
#include "apps/player/user_folders.h"
#include "apps/window/window_session.h"
#include "engine/core/result.h"

namespace tiara::app {

int run_desktop(const AppOptions& options) {
    // Made before the window opens: a recording that cannot be written stops the run at once.
    std::optional<FileReplacement> recording;
    if (!options.record.empty()) {
        Result<FileReplacement> file = FileReplacement::begin(options.record);
        if (!file) {
            std::cerr << "tiara: " << file.error().message() << "\n";
            return ExitStatus::mistake;
        }
        recording = std::move(file).value();
    }
    Result<std::unique_ptr<sdl::SdlWindow>> window = WindowSession::open_window(options);
    if (!window) {
        std::cerr << "tiara: " << window.error().message() << "\n"
                  << "tiara: to play without a display, run a script headless: tiara --headless --script FILE\n";
        return ExitStatus::no_launch;
    }
    const UserFolders folders = UserFolders::of_this_user();
    const PhotoAlbum album(folders.pictures.empty() ? std::string() : folders.pictures + "/tiara");
    PlayerStorage storage{std::make_unique<SettingsFile>(SettingsFile::path_in(folders.config_home)),
                          [album](const Bytes& png) { return album.add(png, std::time(nullptr)); }};
    Result<std::unique_ptr<WindowSession>> started =
        WindowSession::start(options, std::move(window).value(), {}, std::move(storage));
    if (!started) {
        std::cerr << "tiara: " << started.error().message() << '\n';
        return ExitStatus::no_launch;
    }
    const std::unique_ptr<WindowSession> session = std::move(started).value();
    if (recording) session->controls().record(recording->stream());
    while (session->frame()) session->wait_for_next_frame();
    if (!recording) return ExitStatus::ended;
    const Result<void> kept = recording->commit();
    if (kept) return ExitStatus::ended;
    std::cerr << "tiara: the recording is not kept: " << kept.error().message() << "\n";
    return ExitStatus::not_written;
}

}  // namespace tiara::app
