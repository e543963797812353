// Where the screens park what is out of play: far beyond the design's edges, in screen units (set
// as they are, not mapped through ScreenLayer::design), where no touch reaches. Each screen keeps
// the numbers it parks at (scene dumps show them), so each of them has a name here.
#pragma once

#include "engine/core/geometry.h"

namespace off_screen {

constexpr tiara::Vec2 away = {20000, 20000};
constexpr tiara::Vec2 far_right = {200000, 20000};
constexpr tiara::Vec2 far_up_right = {200000, 200000};
constexpr tiara::Vec2 far_up = {200000, 2000000};
constexpr tiara::Vec2 farthest_right = {2000000, 200000};
constexpr tiara::Vec2 above = {2000, 20000};

}  // namespace off_screen
