/*
 * Plays script commands in order on a headless game and writes what happens to one stream. play()
 * offers each command to play_input(), which acts on the driver; what that turns down is a dump, a
 * state listing or a shot. Sound calls and host requests reach the same stream through observers
 * set in the constructor, so their lines fall among the command output as they occur. The game is
 * launched by start() before the first play(), the order run() keeps.
 */
#include "apps/script/script_runner.h"

#include <cstdio>

#include "engine/runtime/director.h"
#include "game/game_state.h"
#include "host/desktop_host.h"
#include "host/host_channel.h"

namespace tiara::app {

std::string time_stamp(double seconds) {
    char text[48];
    // Rounds to the millisecond: 2.5168 becomes "[2.517]".
    std::snprintf(text, sizeof text, "[%.3f]", seconds);
    return text;
}

std::optional<std::string> log_line(const AudioCall& call) {
    const std::string at = time_stamp(call.time) + " ";
    const std::string loop = call.loop ? " loop" : "";
    switch (call.kind) {
        case AudioCall::Kind::music: return at + "music " + call.file + loop;
        case AudioCall::Kind::effect: return at + "sound " + call.file + loop;
        case AudioCall::Kind::stop_effect: return at + "stop " + call.file;
        case AudioCall::Kind::stop_all: return at + "stopall";
        case AudioCall::Kind::music_volume:
        case AudioCall::Kind::effects_volume: return std::nullopt;
    }
    return std::nullopt;
}

std::string log_line(const host::HostRequest& request) {
    return time_stamp(request.time) + " host " + request.method;
}

std::string state_lines() {
    std::string text;
    for (const auto& [name, value] : game_state::snapshot()) text += name + "=" + std::to_string(value) + "\n";
    return text;
}

ScriptRunner::ScriptRunner(HeadlessDriver::Options options, std::ostream& out)
    : out_(out),
      host_(std::make_unique<host::DesktopHost>([this] { return driver_ ? driver_->time() : 0.0; })),
      channel_(std::make_unique<host::ScopedHostChannel>(*host_)),
      driver_(std::make_unique<HeadlessDriver>(std::move(options))) {
    // Both observers are in place before start() launches the game, so requests and sounds made
    // during the launch are logged too.
    host_->set_observer([this](const host::HostRequest& r) { out_ << log_line(r) << '\n'; });
    driver_->audio().set_observer([this](const AudioCall& call) {
        if (const auto line = log_line(call)) out_ << *line << '\n';
    });
}

// Defined here because the header only forward-declares the host types, and unique_ptr needs them
// complete to delete them.
ScriptRunner::~ScriptRunner() = default;

Result<void> ScriptRunner::run(const Script& script) {
    if (Result<void> started = start(); !started) return started;
    for (const ScriptCommand& command : script.commands()) {
        // Checked before each command: once the game has ended the rest are skipped, and the run
        // still counts as a success.
        if (driver_->ended()) break;
        play(command);
    }
    out_.flush();
    return {};
}

Result<void> ScriptRunner::start() { return driver_->start(); }

bool play_input(HeadlessDriver& d, const ScriptCommand& c) {
    using Kind = ScriptCommand::Kind;
    switch (c.kind) {
        case Kind::wait: d.run_for(c.seconds); return true;
        case Kind::tap: d.tap(c.point); return true;
        // The single step gives the game one frame with this touch before the next command plays.
        case Kind::down: d.touch_down(c.point); d.step(); return true;
        case Kind::move: d.touch_move(c.point); d.step(); return true;
        case Kind::up: d.touch_up(c.point); d.step(); return true;
        case Kind::cancel: d.touch_cancel(c.point); d.step(); return true;
        case Kind::drag: d.drag(c.point, c.to, c.seconds); return true;
        case Kind::key: d.key_release(c.key); d.step(); return true;
        default: return false;
    }
}

void ScriptRunner::play(const ScriptCommand& c) {
    if (play_input(*driver_, c)) return;
    using Kind = ScriptCommand::Kind;
    switch (c.kind) {
        case Kind::dump: out_ << driver_->dump(); break;
        case Kind::state: out_ << state_lines(); break;
        case Kind::shot:
            // A failure is only counted here, so run() still succeeds; callers must look at
            // failed_shots().
            if (shot_ && !shot_(c.name)) ++failed_shots_;
            break;
        default: break;
    }
}

}  // namespace tiara::app
