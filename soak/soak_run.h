// The soak: the real game played by a seeded RandomPlayer, through the scripted runner (the same
// engine, host and audio recorder a script gets), with GameInvariants checked after every input.
// When the game ends the application (a key on the title screen) a new run of it starts, so a
// soak lasts as long as asked. The same seed plays the same game to the frame, so a failure
// replays from its seed alone, or from the script of the run that failed.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace tiara::soak {

struct SoakOptions {
    unsigned seed = 1;
    double seconds = 180;  // simulated game time, summed over the game's runs
    std::string asset_dir;
};

struct SoakReport {
    // Empty when every invariant held; else what broke, after which input, when.
    std::string failure;
    // The script lines of the run in which it broke, from its launch: replayable with
    // tiara --headless --script.
    std::vector<std::string> replay;
    double seconds = 0;      // simulated game time played
    int runs = 0;            // runs of the game, from launch to its end or the soak's
    long long inputs = 0;
    std::map<std::string, int> acted;    // RandomPlayer::acted(): what the player went for
    std::map<std::string, int> reached;  // TargetWatch::reached(): what the game really did
};

SoakReport run_soak(const SoakOptions& options);

}  // namespace tiara::soak
