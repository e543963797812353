// Hands the player's input to the game at most one event per game frame, the way a script plays
// it (an event, then a frame) and a phone delivers it: a click's press and release never reach
// the game between the same two frames, so a recording of the session replays it exactly.
// Events wait in order; a move waiting behind another move replaces it (the game would only see
// where the finger is now), so a fast mouse never builds up a backlog.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

#include "engine/input/input_event.h"

namespace tiara {

class InputPacer : public InputSink {
public:
    // `game` receives the events; `frame` gives the game's frame count (Director::frame_count).
    InputPacer(InputSink& game, std::function<std::uint64_t()> frame) : game_(game), frame_(std::move(frame)) {}

    // Passes the event on at once if none has gone in this frame, otherwise keeps it.
    void deliver(const InputEvent& event) override;
    // Passes on the next kept event if the game has moved on a frame since the last one. A
    // runner calls it after every step.
    void release();
    std::size_t waiting() const { return waiting_.size(); }

private:
    InputSink& game_;
    std::function<std::uint64_t()> frame_;
    std::deque<InputEvent> waiting_;
    std::optional<std::uint64_t> last_frame_;
};

}  // namespace tiara
