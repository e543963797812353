// The whole game, driven by the input: its first byte picks the screen to start on, the rest are
// the decisions of the soak's RandomPlayer, so inputs reach deep into every section. The soak's
// invariants are checked after every input command; a broken one ends the run with the commands
// that led to it, as script lines.
#include <cstdint>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "apps/script/script_runner.h"
#include "engine/runtime/director.h"
#include "engine/scene/scene.h"
#include "fuzz/fuzz_check.h"
#include "game/dressup_section.h"
#include "game/game_state.h"
#include "game/hello_world.h"
#include "game/level_screen.h"
#include "game/makeover_section.h"
#include "game/makeup_section.h"
#include "game/native_start.h"
#include "soak/choices.h"
#include "soak/game_invariants.h"
#include "soak/random_player.h"

#ifndef TIARA_ASSET_DIR
#error "TIARA_ASSET_DIR must name the committed assets folder"
#endif

namespace {

// Bounds on one input's run, so that each takes a fraction of a second.
constexpr int most_commands = 300;
constexpr double most_seconds = 300;

// The loading screen (as launched) or one of the screens after it.
std::unique_ptr<tiara::Scene> (*const start_screens[])() = {
    nullptr, &HelloWorld::scene, &level_screen::scene, &makeover_section::scene, &makeup_section::scene,
    &dressup_section::scene};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    game_state::restore_start_values();
    std::ostream nowhere(nullptr);
    tiara::app::ScriptRunner runner({tiara_native_start, TIARA_ASSET_DIR, {768, 1024}}, nowhere);
    const tiara::Result<void> started = runner.start();
    tiara::fuzz::require(started.ok(), started ? "" : started.error().message());
    tiara::HeadlessDriver& driver = runner.driver();
    if (const auto screen = start_screens[data[0] % std::size(start_screens)]) {
        driver.director().replace_scene(screen());
        driver.step(1);
    }

    tiara::soak::ByteChoices choices(data + 1, size - 1);
    tiara::soak::RandomPlayer player(choices);
    tiara::soak::GameInvariants invariants;
    std::vector<std::string> played;
    for (int i = 0; i < most_commands && !choices.used_up() && !driver.ended() && driver.time() < most_seconds; ++i) {
        const tiara::app::ScriptCommand input = player.next(driver);
        played.push_back(tiara::app::script_line(input));
        runner.play(input);
        const tiara::Result<void> held = invariants.check(driver.dump(), tiara::app::state_lines());
        if (held) continue;
        std::string lines;
        for (const std::string& line : played) lines += "  " + line + "\n";
        tiara::fuzz::require(false, held.error().message() + "\nafter these inputs:\n" + lines);
    }
    return 0;
}
