// The game's design area (the view's default frame, 768 x 1024): where a finger can land on
// something.
#pragma once

#include "engine/core/geometry.h"
#include "engine/runtime/view.h"

namespace tiara::soak {

inline constexpr Size design_area = View::default_frame;

// Whether the middle of the box (x, y, width, height) lies within the design area, edges included.
inline bool centre_in_design_area(float x, float y, float width, float height) {
    const float cx = x + width / 2, cy = y + height / 2;
    return cx >= 0 && cx <= design_area.width && cy >= 0 && cy <= design_area.height;
}

}  // namespace tiara::soak
