#include "apps/player/session_recording.h"

#include <algorithm>
#include <string>

#include "engine/runtime/director.h"
#include "engine/scene/scene_dump.h"
#include "engine/scene/scene.h"

namespace tiara::app {

SessionRecording::SessionRecording(Director& director, std::ostream& out)
    : director_(director), recorder_(out, director.animation_interval()) {
    director_.events().set_observer([this](const InputEvent& e) {
        if (e.kind == InputEvent::Kind::key_released) recorder_.key(director_.frame_count(), e.key);
        else recorder_.touch(director_.frame_count(), e.kind, director_.view_to_scene(e.view_point));
    });
}

SessionRecording::~SessionRecording() {
    if (observing_) director_.events().set_observer(nullptr);
}

void SessionRecording::finish() {
    if (!observing_) return;
    director_.events().set_observer(nullptr);
    observing_ = false;
    // A step while the game stands still (in the background) takes no frame: try no more often
    // than there are frames to make up.
    const std::uint64_t target = recorder_.replay_frame();
    for (std::uint64_t missing = target - std::min(target, director_.frame_count()); missing > 0 && !director_.ended();
         --missing)
        director_.step_frame();
    const Scene* scene = director_.running_scene();
    recorder_.finish(director_.frame_count(), scene ? dump_tree(*scene) : std::string());
}

}  // namespace tiara::app
