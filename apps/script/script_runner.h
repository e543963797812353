// Plays a script against the real game, headless: it builds the engine and the game the way a
// phone would (HeadlessDriver), answers host requests with a recording desktop host, and prints
// every sound call and host request as it happens, stamped with the game time:
//   [2.517] sound Button_Click.mp3      [0.000] music bgquorin.mp3 loop      [0.000] host Show_Banner_Top
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "apps/script/script.h"
#include "engine/backends/headless/headless_driver.h"

namespace host {
class DesktopHost;
class ScopedHostChannel;
struct HostRequest;
}  // namespace host

namespace tiara::app {

class ScriptRunner {
public:
    // Makes the headless engine and installs the desktop host as the host channel; `out` receives
    // the log, the dumps and the state and must outlive the runner.
    ScriptRunner(HeadlessDriver::Options options, std::ostream& out);
    // Closes the engine, then puts back the host channel installed before.
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // Called by `shot NAME` with the name as written; by default a shot does nothing. The handler
    // says why a shot it was to write was not written (and the run goes on).
    using ShotHandler = std::function<Result<void>(const std::string& name)>;
    void set_shot_handler(ShotHandler handler) { shot_ = std::move(handler); }
    // The shots whose handler failed so far.
    int failed_shots() const { return failed_shots_; }
    // The engine under the script: a shot handler draws through it.
    HeadlessDriver& driver() { return *driver_; }
    // The desktop host answering the game's requests.
    host::DesktopHost& host() { return *host_; }

    // Launches the game and plays the commands in order, until the last one or until the game
    // ends the application. Fails if the game failed to launch.
    Result<void> run(const Script& script);

    // run() in parts, for programs that choose each command as the game goes (the soak):
    // launches the game (failing if it could not), then plays one command at a time.
    Result<void> start();
    void play(const ScriptCommand& command);

    std::ostream& out_;
    std::unique_ptr<host::DesktopHost> host_;
    // The game may still call the host while the driver releases its scenes: the driver goes first.
    std::unique_ptr<host::ScopedHostChannel> channel_;
    std::unique_ptr<HeadlessDriver> driver_;
    ShotHandler shot_;
    int failed_shots_ = 0;
};

// Plays an input command (wait, tap, down, move, up, cancel, drag, key) on the driver, stepping
// frames as the script format says. Returns false, doing nothing, for the output commands.
bool play_input(HeadlessDriver& driver, const ScriptCommand& command);

// Game time as printed in the log: "[2.517]".
std::string time_stamp(double seconds);
// The log line of a sound call, or nothing for the volume calls.
std::optional<std::string> log_line(const AudioCall& call);
// The log line of a host request.
std::string log_line(const host::HostRequest& request);
// Every process-wide game value as "name=value" lines, in the game's order.
std::string state_lines();

}  // namespace tiara::app
