/*
 * Joins the running game to the player's settings, photos and input recording. Muting goes to the
 * audio first and then to the settings store, a photo goes from the frame capture to the storage's
 * callback, and a recording writes to the caller's stream. Failures to save a setting or make a
 * photo are reported on stderr and do not stop the game.
 */
#include "apps/window/player_controls.h"

#include <iostream>

#include "apps/script/script_runner.h"
#include "engine/backends/headless/frame_capture.h"
#include "engine/backends/sdl/sdl_audio.h"
#include "engine/runtime/director.h"

namespace tiara::app {

PlayerControls::PlayerControls(Director& director, sdl::SdlAudio& audio, PlayerStorage storage)
    : director_(director), audio_(audio), storage_(std::move(storage)) {
    if (storage_.settings) settings_ = storage_.settings->load();
    audio_.set_muted(settings_.muted);
    if (settings_.muted) announce("mute on (kept from the last run; M turns the sound on)");
}

PlayerControls::~PlayerControls() = default;

void PlayerControls::announce(const std::string& what) const {
    std::cout << time_stamp(director_.time()) << ' ' << what << '\n';
}

void PlayerControls::set_muted(bool muted) {
    settings_.muted = muted;
    audio_.set_muted(muted);
    announce(muted ? "mute on" : "mute off");
    // The switch has already taken effect by now, so a missing store or a failed save costs only
    // the memory of it.
    if (!storage_.settings) return;
    const Result<void> saved = storage_.settings->save(settings_);
    if (!saved) std::cerr << "tiara: the sound setting is not kept: " << saved.error().message() << '\n';
}

Result<Bytes> PlayerControls::photo_png() {
    if (!capture_) capture_ = std::make_unique<FrameCapture>();
    return capture_->png(director_);
}

void PlayerControls::take_photo() {
    const Result<Bytes> png = photo_png();
    // This error stands when the PNG was made but the storage has no keep_photo.
    Result<std::string> kept = Error("photos are not kept here");
    if (!png) kept = png.error();
    else if (storage_.keep_photo) kept = storage_.keep_photo(*png);
    if (!kept) {
        std::cerr << "tiara: no photo: " << kept.error().message() << '\n';
        return;
    }
    audio_.play_effect(camera_sound, false, 1, 0, 1);
    announce("photo " + *kept);
}

void PlayerControls::record(std::ostream& out) {
    // The earlier recording has to write its ending before the assignment below replaces it.
    finish_recording();
    recording_ = std::make_unique<SessionRecording>(director_, out);
}

void PlayerControls::finish_recording() {
    if (!recording_) return;
    recording_->finish();
    recording_.reset();
}

}  // namespace tiara::app
