#include "engine/actions/action.h"

#include <algorithm>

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
    update(static_cast<float>(std::min(1.0, elapsed_ / duration_)));
    return elapsed_ >= duration_ ? elapsed_ - duration_ : 0.0;
}

}  // namespace tiara
