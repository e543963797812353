// Peak memory of a long, busy headless run in one process: the three sections' play-throughs
// (tests/scripts), each from the section chooser and back to it, over and over, with the scripted
// runner's recording audio and desktop host. Prints the peak resident size after each simulated
// hour and its growth from the first hour to the last:
//   headless_memory [HOURS]      (default 32)
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "apps/script/script.h"
#include "apps/script/script_runner.h"
#include "engine/backends/headless/headless_driver.h"
#include "game/game_state.h"
#include "game/native_start.h"
#include "host/desktop_host.h"

namespace {

using tiara::app::Script;
using tiara::app::ScriptCommand;

std::vector<ScriptCommand> parsed(const std::string& text) { return Script::parse(text, "cycle")->commands(); }

// A play-through's input from its section's first frame (the shot there) on; the keys, which
// would open the exit pop-up midway, are left out.
std::vector<ScriptCommand> section_input(const char* script, const char* first_shot) {
    const tiara::Result<Script> whole = Script::load(std::string(SCRIPT_DIR "/") + script);
    if (!whole) {
        std::fprintf(stderr, "headless_memory: %s\n", whole.error().message().c_str());
        std::exit(1);
    }
    std::vector<ScriptCommand> out;
    bool started = false;
    for (const ScriptCommand& c : whole->commands()) {
        started = started || (c.kind == ScriptCommand::Kind::shot && c.name == first_shot);
        if (started && c.kind != ScriptCommand::Kind::key) out.push_back(c);
    }
    return out;
}

// From the spa back to the spa: every section once, each left through its exit pop-up's YES.
std::vector<ScriptCommand> cycle() {
    const std::vector<ScriptCommand> leave = parsed("key\nwait 0.5\ntap 179 77\nwait 1.5\n");
    std::vector<ScriptCommand> out;
    const auto add = [&](const std::vector<ScriptCommand>& part) { out.insert(out.end(), part.begin(), part.end()); };
    add(section_input("spa_playthrough.txt", "spa_start"));
    add(leave);
    add(parsed("tap 563 602\nwait 1\n"));
    add(section_input("makeup_playthrough.txt", "makeup_start"));
    add(leave);
    add(parsed("tap 378 212\nwait 1\n"));
    add(section_input("dressup_playthrough.txt", "dressup_start"));
    add(leave);
    add(parsed("tap 187 602\nwait 1\n"));
    return out;
}

double peak_megabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace

int main(int argc, char** argv) {
    const int hours = argc > 1 ? std::atoi(argv[1]) : 32;
    const std::vector<ScriptCommand> loop = cycle();

    game_state::restore_start_values();
    // Its log of sounds and host requests is not needed: a stream without a buffer drops it.
    std::ostream nowhere(nullptr);
    tiara::app::ScriptRunner runner({tiara_native_start, TIARA_ASSET_DIR, {768, 1024}}, nowhere);
    if (const tiara::Result<void> started = runner.start(); !started) {
        std::fprintf(stderr, "headless_memory: %s\n", started.error().message().c_str());
        return 1;
    }
    tiara::HeadlessDriver& driver = runner.driver();
    long long calls = 0;
    driver.audio().set_observer([&](const tiara::AudioCall&) { ++calls; });
    runner.host().set_observer([&](const host::HostRequest&) { ++calls; });
    for (const ScriptCommand& c : parsed("wait 13\ntap 657 405\nwait 1.5\ntap 545 417\nwait 1\ntap 187 602\nwait 1\n"))
        tiara::app::play_input(driver, c);

    double first_hour = 0, last = 0;
    for (int hour = 1; hour <= hours; ++hour) {
        while (driver.time() < hour * 3600.0 && !driver.ended())
            for (const ScriptCommand& c : loop) tiara::app::play_input(driver, c);
        last = peak_megabytes();
        if (hour == 1) first_hour = last;
        std::printf("hour %2d: peak %.1f MB, %lld sound and host calls\n", hour, last, calls);
        std::fflush(stdout);
    }
    std::printf("growth from hour 1 to hour %d: %.1f %%\n", hours, 100.0 * (last - first_hour) / first_hour);
    return driver.ended() ? 1 : 0;
}
