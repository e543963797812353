/*
 * Alternates one input from the player with one look at the game until the time asked for is used
 * up or an invariant breaks. The choices, the player and the watch last for the whole soak and
 * keep counting across runs, while the runner and the invariants are made anew for each run.
 */
#include "soak/soak_run.h"

#include <ostream>

#include "apps/script/script_runner.h"
#include "engine/backends/headless/headless_driver.h"
#include "game/game_state.h"
#include "game/native_start.h"
#include "soak/choices.h"
#include "soak/game_invariants.h"
#include "soak/random_player.h"
#include "soak/target_watch.h"

namespace tiara::soak {

SoakReport run_soak(const SoakOptions& options) {
    SoakReport report;
    SeededChoices choices(options.seed);
    RandomPlayer player(choices);
    TargetWatch watch;
    // The runner's log of sounds and host requests is not needed: a stream without a buffer
    // drops what it is given.
    std::ostream nowhere(nullptr);

    while (report.failure.empty() && report.seconds < options.seconds) {
        // This state lives outside the runner, so a new runner alone would start from what the
        // last run left.
        game_state::restore_start_values();
        app::ScriptRunner runner({tiara_native_start, options.asset_dir, {768, 1024}}, nowhere);
        if (const Result<void> started = runner.start(); !started) {
            report.failure = started.error().message();
            break;
        }
        HeadlessDriver& driver = runner.driver();
        GameInvariants invariants;
        player.new_life();
        watch.new_life();
        report.replay.clear();
        ++report.runs;
        // The total gains a run's time only after the run, so the running clock is added here:
        // with 180 s asked and 100 s already played, this run stops at 80 s.
        while (!driver.ended() && report.seconds + driver.time() < options.seconds) {
            const app::ScriptCommand input = player.next(driver);
            report.replay.push_back(app::script_line(input));
            runner.play(input);
            ++report.inputs;
            watch.look(driver);
            const Result<void> held = invariants.check(driver.dump(), app::state_lines());
            if (!held) {
                report.failure = held.error().message() + ", after '" + report.replay.back() + "' at " + app::time_stamp(driver.time()) +
                                 " of run " + std::to_string(report.runs) + " (input " +
                                 std::to_string(report.replay.size()) + " of the run)";
                // Leaves only this run's loop: its time is still added below, then the failure
                // text ends the outer loop.
                break;
            }
        }
        report.seconds += driver.time();
    }
    report.acted = player.acted();
    report.reached = watch.reached();
    return report;
}

}  // namespace tiara::soak
