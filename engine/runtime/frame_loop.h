// The one frame loop every runner shares. A runner calls advance() each time the display can take
// a new picture: after a blocking present on the desktop, from the browser's animation-frame
// callback, from a phone's draw callback. The game moves on by the time that really passed, in
// fixed steps of its frame interval, so the simulation never depends on the display's rate.
#pragma once

#include <functional>

namespace tiara {

class Director;

class FrameLoop {
public:
    // After a stall (a debugger, a slow disk, a hidden tab) at most this many steps are taken and
    // the rest of the lost time is dropped: the game slows down rather than racing to catch up.
    static constexpr int max_steps = 5;

    explicit FrameLoop(Director& director) : director_(director) {}

    // `now` is a steady clock's reading in seconds. Steps the game by the whole frame intervals
    // elapsed since the previous call (the first call only starts the clock), carrying the rest
    // into the next call. Stops stepping once the game has ended. Returns the steps taken.
    int advance(double now);
    // Forgets the time since the previous call: coming back from a pause takes no catch-up steps.
    void restart() { started_ = false; }
    // Called after every step, e.g. to see what the step changed.
    void set_after_step(std::function<void()> observer) { after_step_ = std::move(observer); }

private:
    Director& director_;
    std::function<void()> after_step_;
    double last_ = 0;
    double pending_ = 0;
    bool started_ = false;
};

}  // namespace tiara
