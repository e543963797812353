// Writes the input a game receives as a script (docs/scripts.md) that replays the session
// headless: each event with the wait before it, counted in the game's own frames so that the
// replay reaches the same scenes, sounds and host requests at the same game times. A press let go
// one frame later at the same point is written as a `tap`; other touches as down, move…, up (a
// finger's path is no straight line, which is all `drag` draws) or `cancel`.
//
// A script steps one frame after each input command, so the game must receive its events at
// least a frame apart (InputPacer does that). Where two came in the same frame anyway, the second
// is written after the first's frame, with a comment saying the replay has it a frame late.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "apps/script/script.h"
#include "engine/input/input_event.h"

namespace tiara::app {

class InputRecorder {
public:
    // `out` receives the script as the session goes, line by line, so a session that ends
    // abruptly still leaves what happened until then. `frame_interval` is the game's step.
    InputRecorder(std::ostream& out, double frame_interval);

    // A touch the game received when `frame` steps had been taken, in design units.
    void touch(std::uint64_t frame, InputEvent::Kind kind, Vec2 design_point);
    void key(std::uint64_t frame, KeyCode code);
    // The frame count the replay reaches with the commands written so far: one past the last
    // event's frame. A session's final state matches the replay's once its game is there too.
    std::uint64_t replay_frame() const { return replay_frame_; }
    // Ends the script: the wait up to `frame` (at least replay_frame()), then `dump`, followed by
    // `final_dump` (the scene as that dump prints it) in comment lines, to check the replay by.
    void finish(std::uint64_t frame, const std::string& final_dump);

    // The `wait` seconds that step exactly `frames` frames of `interval`: the game time of those
    // frames rounded down to the millisecond (more decimals for steps shorter than that).
    static double wait_seconds(std::uint64_t frames, double interval);

private:
    struct Press {
        std::uint64_t frame;
        Vec2 point;
    };
    void write(const ScriptCommand& command);
    void write_pending_press();
    // Writes the wait that brings the replay to `frame`.
    void wait_until(std::uint64_t frame);

    std::ostream& out_;
    double interval_;
    std::uint64_t replay_frame_ = 0;  // where the replay stands after the commands written so far
    std::optional<Press> press_;     // a touch down not yet written: it may become a tap
};

}  // namespace tiara::app
