// One finger on the screen.
#pragma once

#include "engine/core/geometry.h"

namespace tiara {

struct Touch {
    // Where the finger is, in view (window pixel) coordinates, origin top left.
    Vec2 view_location;
    // The same point in scene (design) coordinates, origin bottom left.
    Vec2 location() const;
};

}  // namespace tiara
