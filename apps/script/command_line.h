// The executable's flags: what a run asks for, read from argv without side effects so that tests
// can check every flag and every mistake.
#pragma once

#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/result.h"

namespace tiara::app {

// No display has a side of more pixels, nor can a renderer draw one.
inline constexpr int largest_window_side = 16384;

struct AppOptions {
    bool headless = false;
    std::string script;       // --script FILE, run headless
    std::string assets;       // --assets DIR; empty until resolved: "assets", then the build's folder
    std::string shots;        // --shots DIR, where `shot NAME` writes NAME.png; empty: shots are not written
    bool mute = false;        // --mute: the desktop window plays no sound
    bool show_ads = false;    // --show-ads: the desktop window draws placeholders for host requests
    std::string record;       // --record FILE: the desktop window writes the session's input there
    Size window = {768, 1024};  // --window WxH, in pixels
};

// What the command line asks for.
struct CommandLine {
    enum class Action { run, help };

    Action action = Action::run;
    AppOptions options;

    // args are the arguments after the program name. A mistake is an Error naming the flag at
    // fault ("unknown flag '--bogus'").
    static Result<CommandLine> parse(const std::vector<std::string>& args);
    // The --help text: every flag with its argument and meaning.
    static std::string usage();
};

// The asset folder a run reads: `requested` if given (it must exist), otherwise "assets" in the
// working directory, otherwise `built_in` (the build's own folder). Fails when no folder exists.
Result<std::string> resolve_asset_dir(const std::string& requested, const std::string& built_in);

// Whether the --shots folder, if one is named, exists (otherwise every `shot` would fail to
// write).
Result<void> check_shots_dir(const std::string& shots);

// Whether a --record FILE, if one is named, can be written: its folder exists and may be
// written, and FILE is no folder. Checked before the window opens, so that a session is never
// played for a recording that cannot be kept.
Result<void> check_record_file(const std::string& record);

}  // namespace tiara::app
