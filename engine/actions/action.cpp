/*
 * Turns frame time into progress from 0 to 1 for interval actions, which start must rewind before
 * each run.
 */
#include "engine/actions/action.h"

#include <algorithm>

#include "engine/core/geometry.h"

namespace tiara {

void Action::start(Node& target) { target_ = &target; }

void IntervalAction::start(Node& target) {
    Action::start(target);
    elapsed_ = 0;
    started_ = true;
}

double IntervalAction::step(double dt) {
    elapsed_ += dt;
    if (duration_ <= 0) {
        update(1.0f);
        return elapsed_;
    }
    const bool finished = done();
    update(finished ? 1.0f : static_cast<float>(elapsed_ / duration_));
    // With a duration of 0.5 and 0.6 elapsed, 0.1 is left over; finishing within time_epsilon
    // early gives 0, not a negative.
    return finished ? std::max(0.0, elapsed_ - duration_) : 0.0;
}

bool IntervalAction::done() const { return started_ && elapsed_ + time_epsilon >= duration_; }

}  // namespace tiara
