// A recording of the input a game receives, from now until finish(): the engine's dispatcher is
// observed (so input the game never sees, such as a tap on an advertisement placeholder, is not
// recorded) and InputRecorder writes the script. Independent of where the input comes from: a
// desktop window, a web page, a test.
#pragma once

#include <memory>
#include <ostream>

#include "apps/player/input_recorder.h"

namespace tiara {
class Director;
}

namespace tiara::app {

class SessionRecording {
public:
    // Starts observing `director`'s input; `out` receives the script and must outlive this.
    SessionRecording(Director& director, std::ostream& out);
    // Stops observing (without finishing the script).
    ~SessionRecording();
    SessionRecording(const SessionRecording&) = delete;
    SessionRecording& operator=(const SessionRecording&) = delete;

    // Stops observing and ends the script with a `dump`. The game is first brought to the frame
    // the replay will stand at (a step, if the last event came after the last step) so that the
    // dump written is the one the replay prints.
    void finish();

private:
    Director& director_;
    InputRecorder recorder_;
    bool observing_ = true;
};

}  // namespace tiara::app
