// What must hold in the running game after every input, read from what a script sees: the scene
// dump (HeadlessDriver::dump) and the game values (tiara::app::state_lines). The soak, the game
// fuzzer and their tests all check through this one class.
//
//   - the dump is well formed: one Scene at the root, each node one level at most below the one
//     before, every number finite, opacity 0 to 255, visible 0 or 1;
//   - at most one exit pop-up is open (its box on view), and open_check says whether one is;
//   - every unlock value is 1 (locked) or 2 (free) and never goes back from 2 to 1;
//   - every look handed to the dress-up section is 1 to 11;
//   - a screen's node count grows by at most nodes_per_input for each input since it came.
#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "engine/core/result.h"

namespace tiara::soak {

class GameInvariants {
public:
    // Nodes a single input may add to a screen (particle bursts the game never removes, a pop-up).
    static constexpr std::size_t nodes_per_input = 10;

    // Checks one dump and state after one input; the Error says what is broken.
    Result<void> check(const std::string& dump, const std::string& state);
    // The screen the last dump showed ("level_screen"), or empty.
    const std::string& screen() const { return screen_; }

private:
    Result<void> check_dump(const std::string& dump, int& open_popups, std::size_t& nodes);
    Result<void> check_state(const std::string& state, int open_popups);

    std::map<std::string, int> unlock_;  // each unlock value as last seen
    std::string screen_;
    std::size_t screen_nodes_ = 0;       // nodes when the screen came
    std::size_t inputs_on_screen_ = 0;
};

}  // namespace tiara::soak
