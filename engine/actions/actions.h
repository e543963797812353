// Factories for the engine's actions. Each returns a fresh action to pass to Node::run_action or
// to a composite (sequence, repeat_forever, ease_back_out).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/action.h"
#include "engine/core/geometry.h"

namespace tiara::actions {

using ActionPtr = std::unique_ptr<Action>;
using IntervalPtr = std::unique_ptr<IntervalAction>;

IntervalPtr move_to(double seconds, Vec2 to);
IntervalPtr scale_to(double seconds, float scale);
IntervalPtr scale_to(double seconds, float scale_x, float scale_y);
// Turns the shortest way round to the given angle (degrees, clockwise).
IntervalPtr rotate_to(double seconds, float degrees);
IntervalPtr fade_to(double seconds, std::uint8_t opacity);
IntervalPtr delay(double seconds);
// Cycles a sprite's image through the frames, seconds_per_frame each; the last frame stays.
IntervalPtr animate(std::vector<std::string> frames, double seconds_per_frame);
// Back-out easing: overshoots and settles (overshoot constant 1.70158).
IntervalPtr ease_back_out(IntervalPtr inner);

ActionPtr show();
ActionPtr hide();
ActionPtr call(std::function<void()> fn);

ActionPtr sequence(std::vector<ActionPtr> steps);
template <class... A>
ActionPtr sequence(A&&... steps) {
    std::vector<ActionPtr> list;
    (list.push_back(std::forward<A>(steps)), ...);
    return sequence(std::move(list));
}
ActionPtr repeat_forever(ActionPtr inner);

}  // namespace tiara::actions
