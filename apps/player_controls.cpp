/*
 * Handles what the player does around the game itself: switching the sound, taking photos and
 * recording input. The mute setting is loaded once at construction and saved again at each change,
 * while a photo goes from the frame capture to the album. A recording hangs an observer on the
 * director's events that calls through this object, so it has to come off before the recorder or
 * the object goes away.
 */
#include "apps/player_controls.h"

#include <iostream>

#include "apps/script_runner.h"
#include "engine/backends/sdl/frame_capture.h"
#include "engine/backends/sdl/sdl_audio.h"
#include "engine/platform/director.h"
#include "engine/platform/scene_dump.h"
#include "engine/scene/scene.h"

namespace tiara::app {

PlayerControls::PlayerControls(Director& director, sdl::SdlAudio& audio, PlayerStorage storage)
    : director_(director), audio_(audio), storage_(std::move(storage)), album_(storage_.photo_folder) {
    if (storage_.settings) settings_ = storage_.settings->load();
    audio_.set_muted(settings_.muted);
    if (settings_.muted) announce("mute on (kept from the last run; M turns the sound on)");
}

PlayerControls::~PlayerControls() {
    // Left in place, the observer would call into a destroyed recorder. A recording still open is
    // dropped here without its closing part.
    if (recorder_) director_.events().set_observer(nullptr);
}

void PlayerControls::announce(const std::string& what) const {
    std::cout << time_stamp(director_.time()) << ' ' << what << '\n';
}

void PlayerControls::set_muted(bool muted) {
    settings_.muted = muted;
    audio_.set_muted(muted);
    announce(muted ? "mute on" : "mute off");
    std::string error;
    if (!storage_.settings) return;
    if (!storage_.settings->save(settings_, error)) std::cerr << "tiara: the sound setting is not kept: " << error << '\n';
}

Bytes PlayerControls::photo_png() {
    // Made at the first photo and kept for later ones.
    if (!capture_) capture_ = std::make_unique<sdl::FrameCapture>();
    Bytes png = capture_->png(director_);
    if (png.empty()) std::cerr << "tiara: no photo: " << capture_->error() << '\n';
    return png;
}

void PlayerControls::take_photo(std::time_t now) {
    const Bytes png = photo_png();
    if (png.empty()) return;
    std::string error;
    const std::string path = album_.add(png, now, error);
    if (path.empty()) {
        std::cerr << "tiara: no photo: " << error << '\n';
        return;
    }
    audio_.play_effect(camera_sound, false, 1, 0, 1);
    announce("photo " + path);
}

void PlayerControls::record(std::ostream& out) {
    if (recorder_) finish_recording();
    recorder_ = std::make_unique<InputRecorder>(out, director_.animation_interval());
    director_.events().set_observer([this](const InputEvent& e) {
        if (e.kind == InputEvent::Kind::key_released) recorder_->key(director_.frame_count(), e.key);
        else recorder_->touch(director_.frame_count(), e.kind, director_.convert_to_gl(e.view_point));
    });
}

void PlayerControls::finish_recording() {
    if (!recorder_) return;
    // Taken off first, so that input during the steps below cannot enter the recording.
    // Subtracting the smaller value keeps the unsigned difference from wrapping: replay frame 120
    // at frame 117 leaves 3 steps, at frame 125 none.
    director_.events().set_observer(nullptr);
    // A step while the game stands still (in the background) takes no frame: try no more often
    // than there are frames to make up.
    for (std::uint64_t missing = recorder_->replay_frame() - std::min(recorder_->replay_frame(), director_.frame_count());
         missing > 0 && !director_.ended(); --missing)
        director_.step_frame();
    const Scene* scene = director_.running_scene();
    recorder_->finish(director_.frame_count(), scene ? dump_tree(*scene) : std::string());
    recorder_.reset();
}

}  // namespace tiara::app
