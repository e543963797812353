#include "engine/input/touch.h"

#include "engine/platform/director.h"

namespace tiara {

Vec2 Touch::location() const { return Director::instance().convert_to_gl(view_location); }

}  // namespace tiara
