// tiara: the game in a desktop window, or headless from a script (--headless --script FILE).
// Exit status: 0 when the run ends normally, 1 when the game cannot start, 2 for a mistake in the
// command line, the asset, shots or recording folder, or the script, 3 when the run ended but a
// file it was to write (a shot, the recording) could not be written (exit_status.h).
#include <iostream>
#include <string>
#include <vector>

#include "apps/desktop/desktop_runner.h"
#include "apps/desktop/exit_status.h"
#include "apps/script/command_line.h"
#include "apps/script/frame_shots.h"
#include "apps/script/script.h"
#include "apps/script/script_runner.h"
#include "engine/core/message_text.h"
#include "engine/core/result.h"
#include "game/native_start.h"

#ifndef TIARA_ASSET_DIR
#error "TIARA_ASSET_DIR must name the build's assets folder"
#endif

namespace {

// Where the assets are when ./assets is not.
constexpr const char* built_in_assets = TIARA_ASSET_DIR;

using tiara::app::ExitStatus;

int fail(const std::string& message) {
    std::cerr << "tiara: " << message << '\n';
    return ExitStatus::mistake;
}

int run_headless(const tiara::app::AppOptions& options) {
    const tiara::Result<tiara::app::Script> script = tiara::app::Script::load(options.script);
    if (!script) return fail(script.error().message());

    tiara::app::ScriptRunner runner({tiara_native_start, options.assets, options.window}, std::cout);
    if (options.shots.empty()) {
        // Shots go only where a folder was named, never unasked into the working folder.
        runner.set_shot_handler([told = false](const std::string& name) mutable -> tiara::Result<void> {
            if (!told) std::cerr << "tiara: shot " << tiara::quote_token(name) << " not written, nor any later one: no --shots DIR\n";
            told = true;
            return {};
        });
    } else {
        tiara::app::write_shots(runner, options.shots);
    }
    if (const tiara::Result<void> ran = runner.run(*script); !ran) {
        std::cerr << "tiara: " << ran.error().message() << '\n';
        return ExitStatus::no_launch;
    }
    return runner.failed_shots() > 0 ? ExitStatus::not_written : ExitStatus::ended;
}

}  // namespace

int main(int argc, char** argv) {
    using tiara::app::CommandLine;
    tiara::Result<CommandLine> command_line = CommandLine::parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!command_line) return fail(command_line.error().message() + " (see tiara --help)");
    if (command_line->action == CommandLine::Action::help) {
        std::cout << CommandLine::usage();
        return 0;
    }

    tiara::app::AppOptions& options = command_line->options;
    const tiara::Result<std::string> assets = tiara::app::resolve_asset_dir(options.assets, built_in_assets);
    if (!assets) return fail(assets.error().message());
    options.assets = *assets;
    if (const tiara::Result<void> shots = tiara::app::check_shots_dir(options.shots); !shots)
        return fail(shots.error().message());
    if (const tiara::Result<void> record = tiara::app::check_record_file(options.record); !record)
        return fail(record.error().message());

    return options.headless ? run_headless(options) : tiara::app::run_desktop(options);
}
