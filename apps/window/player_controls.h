// What a runner offers the player around the game, which the game itself never sees: the sound
// switch (kept between runs in a settings store), a photo of the current frame, and a recording
// of the session's input as a script that replays it headless. The desktop window drives them
// from its M and P keys and --record FILE; a web page from its own buttons.
#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "apps/player/player_settings.h"
#include "apps/player/session_recording.h"
#include "engine/core/result.h"
#include "engine/textures/asset_source.h"

namespace tiara {
class Director;
class FrameCapture;
namespace sdl {
class SdlAudio;
}  // namespace sdl
}  // namespace tiara

namespace tiara::app {

// Where the controls keep what they make.
struct PlayerStorage {
    std::unique_ptr<SettingsStore> settings;  // null: the defaults, nothing kept
    // Keeps a photo (PNG bytes) and returns where it went, for the log. The desktop writes it
    // into the pictures folder (PhotoAlbum); a web page offers it as a download. Null: photos
    // are not kept.
    std::function<Result<std::string>(const Bytes& png)> keep_photo;
};

class PlayerControls {
public:
    // The sound a photo makes; an asset.
    static constexpr const char* camera_sound = "camera.mp3";

    // Applies the kept settings to `audio` at once (before the game starts its music), saying so
    // when they mute it. `director` and `audio` must outlive the controls.
    PlayerControls(Director& director, sdl::SdlAudio& audio, PlayerStorage storage);
    ~PlayerControls();
    PlayerControls(const PlayerControls&) = delete;
    PlayerControls& operator=(const PlayerControls&) = delete;

    // --- The sound switch: every sound, music and effects; the game's own calls go on.
    bool muted() const { return settings_.muted; }
    // Prints "[T] mute on" or "[T] mute off" and keeps the choice; a store that cannot keep it
    // says so in one line and the switch still works for this run.
    void set_muted(bool muted);
    void toggle_mute() { set_muted(!muted()); }

    // --- Photos: the game's frame, 768 x 1024, without letterbox or anything drawn over it.
    // The frame as a PNG file's bytes.
    Result<Bytes> photo_png();
    // photo_png() kept by the storage, with the camera sound; prints "[T] photo WHERE", or one
    // line saying why there is none. The game goes on either way.
    void take_photo();

    // --- Recording the game's input as a script (SessionRecording) into `out`, which must
    // outlive the recording. Starts now; any earlier recording is finished first.
    void record(std::ostream& out);
    bool recording() const { return recording_ != nullptr; }
    // Ends the script with a `dump` of the scene (nothing if no recording runs).
    void finish_recording();

private:
    void announce(const std::string& what) const;

    Director& director_;
    sdl::SdlAudio& audio_;
    PlayerStorage storage_;
    PlayerSettings settings_;
    std::unique_ptr<FrameCapture> capture_;  // made for the first photo
    std::unique_ptr<SessionRecording> recording_;
};

}  // namespace tiara::app
