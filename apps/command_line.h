// The executable's flags: what a run asks for, read from argv without side effects so that tests
// can check every flag and every mistake.
#pragma once

#include <string>
#include <vector>

#include "engine/core/geometry.h"

namespace tiara::app {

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

// The outcome of reading the command line.
struct CommandLine {
    enum class Action { run, help, error };

    Action action = Action::run;
    AppOptions options;
    std::string error;  // with Action::error: one line naming the flag at fault

    // args are the arguments after the program name.
    static CommandLine parse(const std::vector<std::string>& args);
    // The --help text: every flag with its argument and meaning.
    static std::string usage();
};

// The asset folder a run reads: `requested` if given (it must exist), otherwise "assets" in the
// working directory, otherwise `built_in` (the build's own folder). Returns an empty string and sets
// `error` when no folder exists.
std::string resolve_asset_dir(const std::string& requested, const std::string& built_in, std::string& error);

// Whether the --shots folder, if one is named, exists; sets `error` when it does not (every
// `shot` would fail to write).
bool check_shots_dir(const std::string& shots, std::string& error);

// Whether the folder a --record FILE goes into, if one is named, exists; sets `error` when it
// does not (the recording could not be written).
bool check_record_file(const std::string& record, std::string& error);

}  // namespace tiara::app
