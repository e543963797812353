// One piece of the player's input as the game receives it, and the interface of whatever takes
// such pieces: the engine's dispatcher, or something in front of it that holds them back.
#pragma once

#include "engine/core/geometry.h"
#include "engine/input/key_code.h"

namespace tiara {

struct InputEvent {
    enum class Kind { touch_began, touch_moved, touch_ended, touch_cancelled, key_released };

    Kind kind = Kind::touch_began;
    Vec2 view_point;               // touches: view pixels, origin top left
    KeyCode key = KeyCode::none;   // key releases
};

class InputSink {
public:
    virtual ~InputSink() = default;
    virtual void deliver(const InputEvent& event) = 0;
};

}  // namespace tiara
