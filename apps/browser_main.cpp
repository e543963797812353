// tiara in a web page (emscripten): the same window session as the desktop, one frame per
// animation frame of the page. The page passes its flags as arguments (?mute gives --mute,
// ?show-ads gives --show-ads); the assets are the bundle mounted at /assets. Host requests go to
// the page's hook, window.tiaraHost, when it has one (docs/web.md).
#include <emscripten.h>
#include <emscripten/html5.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "apps/command_line.h"
#include "apps/window_session.h"
#include "engine/backends/sdl/sdl_input.h"
#include "engine/platform/director.h"
#include "host/desktop_host.h"

namespace {

using tiara::app::WindowSession;

// Where the page's bundle is mounted in the file system.
constexpr const char* bundle_assets = "/assets";

// Hands a request to window.tiaraHost({method, classPath, time}) if the page set one. A hook that
// throws is reported on the console and counts as having taken the request.
EM_JS(int, call_page_host, (const char* method, const char* class_path, double time), {
    const hook = typeof window !== 'undefined' ? window.tiaraHost : undefined;
    if (typeof hook !== 'function') return 0;
    try {
        hook({method: UTF8ToString(method), classPath: UTF8ToString(class_path), time: time});
    } catch (e) {
        console.warn('tiaraHost threw on ' + UTF8ToString(method) + ': ' + e);
    }
    return 1;
});

// Tells the page what the game is doing: its frames and its clock, for the page's own display of
// progress and for tests.
EM_JS(void, tell_page, (double game_time, double frames, int background), {
    Module.tiaraFrames = frames;
    Module.tiaraGameTime = game_time;
    Module.tiaraBackground = !!background;
});

struct Run {
    std::unique_ptr<WindowSession> session;
    double frames = 0;
    bool background = false;
};

// A hidden tab gets no animation frames, so its events would wait in the queue until it is shown
// again: the session hears of hiding and showing as they happen, and the queue never has them.
int SDLCALL take_lifecycle_events(void* data, SDL_Event* event) {
    auto* run = static_cast<Run*>(data);
    switch (tiara::sdl::SdlInput::lifecycle(*event)) {
        case tiara::sdl::SdlInput::Outcome::background:
            run->background = true;
            run->session->enter_background();
            return 0;
        case tiara::sdl::SdlInput::Outcome::foreground:
            run->background = false;
            run->session->enter_foreground();
            return 0;
        default: return 1;
    }
}

void frame(void* data) {
    auto* run = static_cast<Run*>(data);
    if (!run->session->frame()) {
        emscripten_cancel_main_loop();
        SDL_SetEventFilter(nullptr, nullptr);
        run->session.reset();
        EM_ASM(if (Module.tiaraEnded) Module.tiaraEnded(););
        return;
    }
    if (!run->background) ++run->frames;
    tell_page(tiara::Director::instance().time(), run->frames, run->background);
}

int fail(const std::string& message) {
    std::cerr << "tiara: " << message << '\n';
    EM_ASM({ if (Module.tiaraFailed) Module.tiaraFailed(UTF8ToString($0)); }, message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    using tiara::app::CommandLine;
    CommandLine command_line = CommandLine::parse(std::vector<std::string>(argv + 1, argv + argc));
    if (command_line.action == CommandLine::Action::error) return fail(command_line.error);
    tiara::app::AppOptions& options = command_line.options;
    options.assets = bundle_assets;

    std::string error;
    std::unique_ptr<tiara::sdl::SdlWindow> window = WindowSession::open_window(options, error);
    if (!window) return fail(error);

    // Lives as long as the page: the main loop never returns here.
    static Run run;
    run.session = WindowSession::start(options, std::move(window), [](const host::HostRequest& request) {
        return call_page_host(request.method.c_str(), request.class_path.c_str(), request.time) != 0;
    });
    if (!run.session) return fail("the game failed to launch");
    SDL_SetEventFilter(take_lifecycle_events, &run);
    emscripten_set_main_loop_arg(frame, &run, 0, 1);
    return 0;
}
