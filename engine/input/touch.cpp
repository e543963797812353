#include "engine/input/touch.h"

#include "engine/runtime/director.h"

namespace tiara {

Vec2 Touch::location() const { return Director::instance().view_to_scene(view_location); }

}  // namespace tiara
