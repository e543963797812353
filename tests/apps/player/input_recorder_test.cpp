// Recording the game's input as a script: the lines written for each kind of event, waits that
// step exactly the frames that passed, and a whole session, fed the way a desktop window feeds
// it (pixel positions in a letterboxed window, bursts of events between irregular frames),
// that replays headless to the same sounds, host requests and final scene.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "apps/player/input_recorder.h"
#include "apps/script/script.h"
#include "apps/script/script_runner.h"
#include "apps/player/session_recording.h"
#include "engine/backends/headless/headless_driver.h"
#include "engine/input/input_pacer.h"
#include "engine/runtime/director.h"
#include "game/game_state.h"
#include "game/native_start.h"

namespace tiara::app {
namespace {

using Kind = InputEvent::Kind;
constexpr double game_interval = 0.016666668f;  // what the game sets

// The script a recorder writes, without its opening comment.
std::string body(const std::string& script) { return script.substr(script.find('\n') + 1); }

struct Recorded {
    std::uint64_t frame;
    Kind kind;
    Vec2 point{};
    KeyCode key = KeyCode::none;
};

struct Case {
    const char* name;
    std::vector<Recorded> events;
    std::string script;
};

TEST(InputRecorder, WritesEachEventWithTheWaitBeforeIt) {
    const std::vector<Case> cases = {
        {"a press let go a frame later where it went down is a tap",
         {{30, Kind::touch_began, {657, 405}}, {31, Kind::touch_ended, {657, 405}}},
         "wait 0.5\ntap 657 405\n"},
        {"a press held longer, or let go elsewhere, is down and up",
         {{0, Kind::touch_began, {1, 2}}, {5, Kind::touch_ended, {1, 2}}, {6, Kind::touch_began, {3, 4}},
          {7, Kind::touch_ended, {3, 5}}},
         "down 1 2\nwait 0.066\nup 1 2\ndown 3 4\nup 3 5\n"},
        {"a finger's path is down, a move a frame, up; a cancelled one ends with cancel",
         {{2, Kind::touch_began, {10.5f, 20}}, {3, Kind::touch_moved, {-7.25f, 1030}}, {4, Kind::touch_ended, {-7.25f, 1030}},
          {5, Kind::touch_began, {0.1f, 3e-5f}}, {6, Kind::touch_cancelled, {0.1f, 3e-5f}}},
         "wait 0.033\ndown 10.5 20\nmove -7.25 1030\nup -7.25 1030\ndown 0.1 3e-05\ncancel 0.1 3e-05\n"},
        {"keys by name or code; a key flushes a press waiting to become a tap",
         {{0, Kind::key_released, {}, KeyCode::back}, {10, Kind::key_released, {}, static_cast<KeyCode>(12)},
          {11, Kind::touch_began, {5, 5}}, {12, Kind::key_released, {}, KeyCode::menu}},
         "key back\nwait 0.15\nkey 12\ndown 5 5\nkey menu\n"},
        {"an event in the same frame as the last is a frame late, and says so",
         {{3, Kind::key_released, {}, KeyCode::back}, {3, Kind::key_released, {}, KeyCode::enter},
          {5, Kind::key_released, {}, KeyCode::space}},
         "wait 0.05\nkey back\n"
         "# the game had the next event in the same frame as the last: the replay has it a frame later\n"
         "key enter\nkey space\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ostringstream out;
        InputRecorder recorder(out, game_interval);
        for (const Recorded& e : c.events) {
            if (e.kind == Kind::key_released) recorder.key(e.frame, e.key);
            else recorder.touch(e.frame, e.kind, e.point);
        }
        EXPECT_EQ(body(out.str()), c.script);
        const tiara::Result<Script> read = Script::parse(out.str(), "recorded");
        EXPECT_TRUE(read.ok()) << read.error().message();
    }
}

TEST(InputRecorder, FinishWritesTheLastWaitAndADumpWithTheSceneItShouldPrint) {
    std::ostringstream out;
    InputRecorder recorder(out, game_interval);
    recorder.touch(4, Kind::touch_began, {1, 1});
    EXPECT_EQ(recorder.replay_frame(), 5u);
    recorder.finish(65, "Scene - pos=(0,0)\n  Layer:x - pos=(1,1)\n");
    EXPECT_EQ(body(out.str()),
              "wait 0.066\ndown 1 1\nwait 1\ndump\n"
              "# The scene when the session ended, as this dump should print it:\n"
              "# Scene - pos=(0,0)\n#   Layer:x - pos=(1,1)\n");
}

// A pause longer than the day a script may wait is written as several waits that step it exactly.
TEST(InputRecorder, APauseOfMoreThanADayIsWrittenAsWaitsTheScriptTakes) {
    std::ostringstream out;
    InputRecorder recorder(out, game_interval);
    const std::uint64_t two_days_and_a_bit = static_cast<std::uint64_t>(2 * 86400 / game_interval) + 7;
    recorder.key(two_days_and_a_bit, KeyCode::back);
    const tiara::Result<Script> read = Script::parse(out.str(), "recorded");
    ASSERT_TRUE(read.ok()) << read.error().message();
    long long frames = 0;
    for (const ScriptCommand& c : read->commands())
        if (c.kind == ScriptCommand::Kind::wait) frames += frames_in(c.seconds, game_interval);
    EXPECT_EQ(frames, static_cast<long long>(two_days_and_a_bit));
    EXPECT_EQ(read->commands().size(), 4u) << out.str();  // three waits, then the key
}

// Whatever the step, the wait written for N frames steps N frames when the script is read back
// and played, and no more than a millisecond less game time.
TEST(InputRecorder, WaitsStepExactlyTheFramesThatPassed) {
    for (const double interval : {game_interval, 1.0 / 60, 1.0 / 30, 1.0 / 240, 0.0004}) {
        for (std::uint64_t frames = 1; frames <= 40000; ++frames) {
            ScriptCommand wait;
            wait.kind = ScriptCommand::Kind::wait;
            wait.seconds = InputRecorder::wait_seconds(frames, interval);
            const tiara::Result<Script> read = Script::parse(script_line(wait), "wait");
            ASSERT_TRUE(read.ok()) << read.error().message();
            const double seconds = read->commands().at(0).seconds;
            ASSERT_EQ(frames_in(seconds, interval), static_cast<long long>(frames))
                << "interval " << interval << ": " << script_line(wait);
            ASSERT_LE(static_cast<double>(frames) * interval - seconds, std::max(1e-3, interval / 10) + 1e-9);
        }
    }
}

// --- A whole session ----------------------------------------------------------------------------

// Plays the part of a desktop window: the player's input arrives as window pixels in bursts
// between display frames, each of which takes 0 to 5 steps, through the pacer as the window
// session has it. The view is 600 x 700: the design at scale 0.68359375 between 37.5-pixel bars.
class Desk {
public:
    explicit Desk(HeadlessDriver& driver)
        : director_(driver.director()), pacer_(director_.events(), [this] { return director_.frame_count(); }) {}

    // A display frame: what the player did since the last one, then `steps` steps.
    void frame(int steps, const std::vector<InputEvent>& events = {}) {
        for (const InputEvent& e : events) pacer_.deliver(e);
        for (int i = 0; i < steps; ++i) {
            director_.step_frame();
            pacer_.release();
        }
    }
    // Display frames of irregular steps (a busy machine's real time) adding up to about `seconds`.
    void run(double seconds) {
        static const int pattern[] = {1, 0, 2, 1, 5, 1, 0, 3, 1, 1};
        for (double done = 0; done < seconds; done += director_.animation_interval() * pattern[turn_ % 10], ++turn_)
            frame(pattern[turn_ % 10]);
    }
    // Where the mouse is, in whole pixels, over design point (x, y).
    InputEvent at(Kind kind, float x, float y) const {
        const Vec2 p = director_.view()->to_view({x, y});
        return {kind, {std::round(p.x), std::round(p.y)}};
    }

private:
    Director& director_;
    InputPacer pacer_;
    int turn_ = 0;
};

// What a recorded session printed (its sounds, host requests and final scene), the script it
// left, and what the headless replay of that script printed.
struct Outcome {
    std::string played, script, replayed;
};

Outcome record_and_replay(const std::function<void(Desk&)>& play) {
    Outcome o;
    game_state::restore_start_values();
    std::ostringstream played, script;
    {
        ScriptRunner session({tiara_native_start, TIARA_ASSET_DIR, {600, 700}}, played);
        if (!session.run(Script())) return o;
        Desk desk(session.driver());
        SessionRecording recording(session.driver().director(), script);
        play(desk);
        recording.finish();
        played << session.driver().dump();
    }
    o.played = played.str();
    o.script = script.str();

    game_state::restore_start_values();
    const tiara::Result<Script> replay_script = Script::parse(o.script, "recorded");
    std::ostringstream replayed;
    {
        ScriptRunner replay({tiara_native_start, TIARA_ASSET_DIR, {768, 1024}}, replayed);
        if (!replay_script.ok()) replayed << replay_script.error().message();
        else if (const tiara::Result<void> ran = replay.run(*replay_script); !ran) replayed << ran.error().message();
    }
    game_state::restore_start_values();
    o.replayed = replayed.str();
    return o;
}

// The scene the script carries in its closing comments.
std::string carried_dump(const std::string& script) {
    std::string carried;
    std::istringstream lines(script.substr(script.find("# The scene when")));
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line)) carried += line.substr(2) + "\n";
    return carried;
}

TEST(SessionRecording, ADeskSessionReplaysHeadlessToTheSameSoundsHostRequestsAndScene) {
    const Outcome o = record_and_replay([](Desk& desk) {
        desk.run(13.2);
        // A click on the loading screen's play button: press and release in one burst.
        desk.frame(1, {desk.at(Kind::touch_began, 657, 405), desk.at(Kind::touch_ended, 657, 405)});
        desk.run(1.5);
        desk.frame(0, {desk.at(Kind::touch_began, 545, 417)});
        desk.frame(2, {desk.at(Kind::touch_ended, 545, 417)});
        desk.run(1.2);
        desk.frame(1, {desk.at(Kind::touch_began, 187, 602), desk.at(Kind::touch_ended, 187, 602)});  // the spa
        desk.run(1.2);
        desk.frame(1, {desk.at(Kind::touch_began, 181, 90), desk.at(Kind::touch_ended, 181, 90)});  // the soap
        desk.run(0.4);
        // Scrubbing: a fast mouse sends several moves between two frames.
        desk.frame(1, {desk.at(Kind::touch_began, 417, 711)});
        for (int i = 0; i < 60; ++i) {
            const float t = static_cast<float>(i) / 60;
            const float x = 417 - 160 * t + 40 * std::sin(t * 19), y = 711 - 300 * t + 30 * std::cos(t * 23);
            desk.frame(i % 4, {desk.at(Kind::touch_moved, x, y), desk.at(Kind::touch_moved, x + 3, y - 2)});
        }
        desk.frame(1, {desk.at(Kind::touch_ended, 300, 400)});
        desk.run(1);
        // A click in the bar (outside the design) reaches nothing; the back key opens the exit pop-up.
        desk.frame(1, {InputEvent{Kind::touch_began, {5, 300}}, InputEvent{Kind::touch_ended, {5, 300}},
                       InputEvent{Kind::key_released, {}, KeyCode::back}});
        desk.run(0.5);
    });
    EXPECT_NE(o.played.find("sound cool.mp3"), std::string::npos) << o.played;  // the scrub worked
    EXPECT_NE(o.script.find("\ntap "), std::string::npos);
    EXPECT_NE(o.script.find("\nmove "), std::string::npos);
    EXPECT_EQ(o.replayed, o.played) << o.script;
    EXPECT_NE(o.replayed.find(carried_dump(o.script)), std::string::npos);
}

// The session ends right after an event, before the step the replay takes after it, while the
// loading screen's title turns: the game is brought to that step before its scene is dumped.
TEST(SessionRecording, ASessionEndingRightAfterAnEventIsDumpedWhereTheReplayStands) {
    const Outcome o = record_and_replay([](Desk& desk) {
        desk.run(1.2);
        desk.frame(0, {desk.at(Kind::touch_began, 5, 5)});
    });
    EXPECT_NE(o.script.find("down 5"), std::string::npos) << o.script;
    EXPECT_EQ(o.replayed, o.played) << o.script;
}

}  // namespace
}  // namespace tiara::app
