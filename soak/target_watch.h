// What the game really did of what the soak's player goes for (soak/targets.h), read after every
// command from the running game: a section's screen came; a spa tool went into the hand (its
// active flag became 1); a makeup category's look on the face, or a dress-up category's worn
// item, changed to another of its items. A target the player goes for that never happens is a
// fault of the player or of the game (a button it cannot hit, an item that never shows).
#pragma once

#include <array>
#include <map>
#include <string>

#include "game/makeover_tools.h"

namespace tiara {
class HeadlessDriver;
}

namespace tiara::soak {

class TargetWatch {
public:
    // Looks at the game after a command and counts what happened since the last look.
    void look(const HeadlessDriver& driver);
    // A new run of the game: nothing seen yet.
    void new_life();

    // How often each target really happened, by name.
    const std::map<std::string, int>& reached() const { return reached_; }

private:
    std::map<std::string, int> reached_;
    std::string screen_;
    std::array<int, makeover::kToolCount> in_hand_{};  // the spa's active flags, last seen
    std::map<std::string, std::string> worn_;         // the image each category showed, by label
};

}  // namespace tiara::soak
