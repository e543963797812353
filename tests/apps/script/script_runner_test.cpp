/*
 * Checks what a script run prints, how many frames its commands take and where the game's host
 * requests go. The RunLog tests call the formatting functions directly, the ScriptRunnerRun tests
 * play parsed scripts against the real game start, and the last test looks at DesktopHost alone.
 * The game values, the Director and the installed host channel are shared by the whole process.
 * Tests that touch the game therefore restore the start values before they begin, so that an
 * earlier test cannot change their outcome.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "apps/script/script_runner.h"
#include "engine/runtime/director.h"
#include "game/game_state.h"
#include "game/native_start.h"
#include "host/desktop_host.h"
#include "host/host_channel.h"

using tiara::AudioCall;
using tiara::app::Script;
using tiara::app::ScriptRunner;

namespace {

TEST(RunLog, SoundCallsPrintWithGameTimeAndVolumesNot) {
    using K = AudioCall::Kind;
    // Times are in seconds, rounded to three decimals: 151 * 0.016666668 is about 2.51667 and
    // prints as 2.517, and 12.3456 prints as 12.346. A looping call gets "loop" at its end. The
    // volume calls give no line at all.
    const struct {
        AudioCall call;
        const char* line;  // null: not printed
    } cases[] = {
        {{K::music, 0.0, "bgquorin.mp3", true}, "[0.000] music bgquorin.mp3 loop"},
        {{K::music, 1.0, "other.mp3", false}, "[1.000] music other.mp3"},
        {{K::effect, 151 * 0.016666668, "Button_Click.mp3", false}, "[2.517] sound Button_Click.mp3"},
        {{K::effect, 12.3456, "Shower.mp3", true}, "[12.346] sound Shower.mp3 loop"},
        {{K::stop_all, 3.0, ""}, "[3.000] stopall"},
        {{K::stop_effect, 4.0, "shower.mp3"}, "[4.000] stop shower.mp3"},
        {{K::music_volume, 0.0, "", false, 1, 0, 1, 0.5f}, nullptr},
        {{K::effects_volume, 0.0, "", false, 1, 0, 1, 1.0f}, nullptr},
    };
    for (const auto& c : cases) {
        const auto line = tiara::app::log_line(c.call);
        if (c.line) {
            ASSERT_TRUE(line.has_value()) << c.line;
            EXPECT_EQ(*line, c.line);
        } else {
            EXPECT_FALSE(line.has_value()) << *line;
        }
    }
    // The overload for host requests prints the time and the method, and leaves the class name
    // out.
    EXPECT_EQ(tiara::app::log_line(host::HostRequest{0.25, "com/brightpost/brightpostsdk", "Show_Banner_Top"}),
              "[0.250] host Show_Banner_Top");
}

TEST(RunLog, StateListsEveryLiveValue) {
    game_state::restore_start_values();
    // One value is moved off its start, so that the text must come from the live values and not
    // from a fixed list.
    GetFree_Dress = 2;
    const std::string state = tiara::app::state_lines();
    // Restored before the first ASSERT, since a failing one would leave the test and pass the
    // changed value on to later tests.
    game_state::restore_start_values();

    std::istringstream lines(state);
    std::vector<std::string> names;
    for (std::string line; std::getline(lines, line);) {
        const auto equals = line.find('=');
        ASSERT_NE(equals, std::string::npos) << line;
        names.push_back(line.substr(0, equals));
    }
    // The snapshot sets the number of lines, so a value that it holds but state_lines leaves out
    // makes this fail.
    ASSERT_EQ(names.size(), game_state::snapshot().size());
    EXPECT_NE(state.find("open_check=0\n"), std::string::npos);
    EXPECT_NE(state.find("GetFree_Dress=2\n"), std::string::npos);
    EXPECT_NE(state.find("pass_eyelash_count=11\n"), std::string::npos);
}

TEST(ScriptRunnerRun, EachCommandStepsItsFramesAndShotsReachTheHandler) {
    game_state::restore_start_values();
    std::ostringstream out;
    ScriptRunner runner({tiara_native_start, TIARA_ASSET_DIR, {768, 1024}}, out);
    std::vector<std::string> shots;
    // The first shot fails: it is counted, and the run goes on.
    runner.set_shot_handler([&](const std::string& name) -> tiara::Result<void> {
        // Noted before the failure is returned, so the list shows the failed shot too.
        shots.push_back(name);
        if (name == "start") return tiara::Error("cannot write");
        return {};
    });

    // Touches in the loading screen's empty corner, so that the screen stays put.
    const tiara::Result<Script> script = Script::parse(
        "shot start\n"
        "down 5 5\nmove 6 6\nup 6 6\n"    // 1 frame each
        "down 5 5\ncancel 6 6\n"          // 1 frame each
        "tap 5 5\n"                       // 2
        "drag 5 5 10 10 0.5\n"            // 1 + 30 + 1
        "wait 1\n"                        // 60
        "wait 0\n"                        // none
        "shot end\n",
        "frames.txt");
    ASSERT_TRUE(script.ok()) << script.error().message();
    // The run still counts as a success although the first shot failed; the failure shows in
    // failed_shots().
    ASSERT_TRUE(runner.run(*script));

    // 99 frames in all. One second is 60 frames, so the drag of 0.5 seconds takes 30, plus one for
    // the press and one for the release. The two shots and "wait 0" add none.
    EXPECT_EQ(tiara::Director::instance().frame_count(), 3u + 2u + 2u + 32u + 60u);
    EXPECT_EQ(shots, (std::vector<std::string>{"start", "end"}));
    EXPECT_EQ(runner.failed_shots(), 1);
    // rfind from position 0 can match only at the very start, so the banner request has to be the
    // first line of the log.
    EXPECT_EQ(out.str().rfind("[0.000] host Show_Banner_Top\n", 0), 0u) << out.str();
    game_state::restore_start_values();
}

TEST(ScriptRunnerRun, UsesItsOwnHostAndPutsBackTheChannelInstalledBefore) {
    game_state::restore_start_values();
    host::DesktopHost outer([] { return 0.0; });
    // Stands for a channel that was in place before the runner came.
    host::ScopedHostChannel outer_channel(outer);
    std::ostringstream out;
    {
        ScriptRunner runner({tiara_native_start, TIARA_ASSET_DIR, {768, 1024}}, out);
        ASSERT_TRUE(runner.run(*Script::parse("wait 0.1\n", "shutdown")));
        // The run is over but the runner is still alive, and the outer channel is not back yet. It
        // returns when the runner is destroyed at the end of this block.
        EXPECT_NE(host::installed_host_channel(), &outer);
        EXPECT_EQ(out.str().find("[0.000] host Show_Banner_Top"), 0u);
    }
    EXPECT_EQ(host::installed_host_channel(), &outer);
    // The game's requests went to the runner's own host and none leaked to the outer one.
    EXPECT_TRUE(outer.methods().empty());
}

TEST(DesktopHost, TheRecordKeepsTheLatestRequestsAndTheObserverSeesThemAll) {
    // The host reads this through the reference its clock captured, so the loop sets the time of
    // each request by changing it.
    double now = 0;
    host::DesktopHost host([&] { return now; });
    std::size_t seen = 0;
    host.set_observer([&](const host::HostRequest&) { ++seen; });
    const std::size_t calls = host::DesktopHost::kept_requests + 1000;
    for (std::size_t i = 0; i < calls; ++i) {
        now = static_cast<double>(i);
        // Just the last call has a different name, which lets methods().back() show that the
        // newest request was kept.
        host.call_static_void("com/brightpost/brightpostsdk", i + 1 == calls ? "Show_Video" : "Hide_Box");
    }
    EXPECT_EQ(seen, calls);
    ASSERT_EQ(host.requests().size(), host::DesktopHost::kept_requests);
    // Request i carries time i. With 1000 calls more than are kept, those at times 0 to 999 are
    // dropped and the oldest left is at 1000.
    EXPECT_EQ(host.requests().front().time, static_cast<double>(calls - host::DesktopHost::kept_requests));
    EXPECT_EQ(host.methods().back(), "Show_Video");
}

}  // namespace
