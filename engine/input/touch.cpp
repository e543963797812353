/*
 * Converts a finger's view position to scene coordinates through the Stage on each call.
 */
#include "engine/input/touch.h"

#include "engine/scene/stage.h"

namespace tiara {

Vec2 Touch::location() const { return Stage::instance().view_to_scene(view_location); }

}  // namespace tiara
