/*
 * Turns elapsed clock time into fixed game steps: advance banks the time since the previous call
 * and spends it one interval at a time.
 */
#include "engine/runtime/frame_loop.h"

#include "engine/core/geometry.h"
#include "engine/runtime/director.h"

namespace tiara {
int FrameLoop::advance(double now) {
    if (!started_) {
        started_ = true;
        last_ = now;
        pending_ = 0;
        return 0;
    }
    if (now > last_) pending_ += now - last_;
    last_ = now;
    const double interval = director_.frame_interval();
    int steps = 0;
    while (pending_ + time_epsilon >= interval && !director_.ended()) {
        if (steps == max_steps) {
            // With an interval of 0.1 s and 0.75 s banked, five steps run and the remaining 0.25 s
            // is dropped.
            pending_ = 0;
            break;
        }
        director_.step_frame();
        pending_ -= interval;
        ++steps;
        if (after_step_) after_step_();
    }
    return steps;
}

}  // namespace tiara
