// tiara in a web page (emscripten): the same window session as the desktop, one frame per
// animation frame of the page. The page passes its flags as arguments (?mute gives --mute,
// ?show-ads gives --show-ads, ?record gives --record NAME); the assets are the page's downloads,
// some still on their way while the game plays (PageAssetSource). Host requests go to the page's
// hook, window.tiaraHost, when it has one, and to the page's answers (web/host_answers.js: the Ad
// Placement API, or the page's own), with what the page should do for each (PagePlacement). The
// page reaches the game through the tiara_page_* functions below: its pause, the sound switch kept
// in local storage, the back key, photos and the recording offered as downloads (docs/web.md).
#include <emscripten.h>
#include <emscripten/html5.h>

#include <ctime>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "apps/script/command_line.h"
#include "apps/web/local_storage_settings.h"
#include "apps/web/page_asset_source.h"
#include "apps/web/page_placement.h"
#include "apps/player/photo_album.h"
#include "apps/window/window_session.h"
#include "engine/backends/sdl/sdl_input.h"
#include "engine/core/result.h"
#include "engine/runtime/director.h"
#include "host/desktop_host.h"
#include "host/host_methods.h"

namespace {

using tiara::app::WindowSession;

// Hands a request to window.tiaraHost({method, classPath, time}) if the page set one, and to the
// page's answers, Module.tiaraHostRequest(request, placement). A hook that throws is reported on
// the console and counts as having taken the request. Returns whether a hook took it.
EM_JS(int, call_page_host, (const char* method, const char* class_path, double time, const char* answer,
                            const char* kind, int has_rect, double x, double y, double width, double height), {
    const request = () => ({method: UTF8ToString(method), classPath: UTF8ToString(class_path), time: time});
    const hook = typeof window !== 'undefined' ? window.tiaraHost : undefined;
    if (typeof hook === 'function') {
        try {
            hook(request());
        } catch (e) {
            console.warn('tiaraHost threw on ' + UTF8ToString(method) + ': ' + e);
        }
    }
    if (typeof Module.tiaraHostRequest === 'function') {
        const placement = {answer: UTF8ToString(answer), kind: UTF8ToString(kind),
                           rect: has_rect ? {x: x, y: y, width: width, height: height} : null};
        try {
            Module.tiaraHostRequest(request(), placement);
        } catch (e) {
            console.warn('tiara: the page could not answer ' + UTF8ToString(method) + ': ' + e);
        }
    }
    return typeof hook === 'function' ? 1 : 0;
});

// Tells the page that the running screen changed: Module.tiaraScreenChanged(name).
EM_JS(void, tell_screen, (const char* name), {
    if (Module.tiaraScreenChanged) Module.tiaraScreenChanged(UTF8ToString(name));
});

// Tells the page what the game is doing: its frames and its clock, for the page's own display of
// progress and for tests; whether it waits for files on their way; and whether its sound is off,
// calling Module.tiaraSoundSwitched(muted) when that changes (the speaker button, or M).
EM_JS(void, tell_page, (double game_time, double frames, int background, int waiting, int muted), {
    Module.tiaraFrames = frames;
    Module.tiaraGameTime = game_time;
    Module.tiaraBackground = !!background;
    Module.tiaraWaiting = !!waiting;
    if (Module.tiaraMuted !== !!muted) {
        Module.tiaraMuted = !!muted;
        if (Module.tiaraSoundSwitched) Module.tiaraSoundSwitched(Module.tiaraMuted);
    }
});

// Hands a file to the page's Module.tiaraOfferDownload(name, type, bytes), which offers it as a
// download. Returns 1 once offered; 0 with the reason in `error`.
EM_JS(int, offer_download, (const char* name, const char* type, const unsigned char* data, int size, char* error,
                            int error_size), {
    try {
        if (typeof Module.tiaraOfferDownload !== 'function') throw new Error('the page offers no downloads');
        Module.tiaraOfferDownload(UTF8ToString(name), UTF8ToString(type), HEAPU8.slice(data, data + size));
        return 1;
    } catch (e) {
        stringToUTF8(String(e && e.message ? e.message : e), error, error_size);
        return 0;
    }
});

// Gives the page the recording's text as Module.tiaraRecordingText.
EM_JS(void, hand_recording, (const char* text, int size), {
    Module.tiaraRecordingText = UTF8ToString(text, size);
});

// The renderer the page asks for as window.tiaraRenderer, SDL's name for it ("opengles2" for
// WebGL, "software" for the canvas the engine composites), into `name`; "" leaves the choice to
// the engine.
EM_JS(void, page_renderer, (char* name, int size), {
    const asked = typeof window !== 'undefined' ? window.tiaraRenderer : undefined;
    stringToUTF8(typeof asked === 'string' ? asked : "", name, size);
});

// The player's settings under this key of the page's local storage.
constexpr const char* settings_key = "tiara.settings";

struct Run {
    std::unique_ptr<WindowSession> session;
    // With --record: the session's input as a script, kept in memory for the page to download.
    std::ostringstream recording;
    double frames = 0;
    bool background = false;
    // What the page asked for before the session started, applied once it has.
    bool paused = false;
    std::optional<bool> muted;
    std::string screen;  // as last told to the page
};

// Lives as long as the page: the main loop never returns to main(), and the page's buttons reach
// the session through it.
Run& the_run() {
    static Run run;
    return run;
}

// A photo is offered as a download named by the time it was taken: "tiara_2025-03-14_15-09-26.png".
tiara::Result<std::string> download_photo(const tiara::Bytes& png) {
    const std::string name = "tiara_" + tiara::app::PhotoAlbum::stamp(std::time(nullptr)) + ".png";
    char reason[256] = {};
    if (offer_download(name.c_str(), "image/png", png.data(), static_cast<int>(png.size()), reason, sizeof reason))
        return "download " + name;
    return tiara::Error(std::string("the page did not offer the download (") + reason + ")");
}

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
    // Frames drawn: none while hidden, or while the game waits for its files.
    if (!run->background && !run->session->waiting()) ++run->frames;
    tell_page(tiara::Director::instance().time(), run->frames, run->background, run->session->waiting(),
              run->session->controls().muted());
    if (run->session->screen() != run->screen) {
        run->screen = run->session->screen();
        tell_screen(run->screen.c_str());
    }
}

// A host request as the page should take it.
bool forward_to_page(const host::HostRequest& request) {
    tiara::web::PagePlacement placement;
    if (const std::optional<host::HostMethod> method = host::method_named(request.method))
        placement = tiara::web::page_placement(*method);
    const tiara::Rect rect = placement.rect.value_or(tiara::Rect{});
    return call_page_host(request.method.c_str(), request.class_path.c_str(), request.time, placement.answer,
                          placement.kind, placement.rect.has_value(), rect.x, rect.y, rect.width, rect.height) != 0;
}

int fail(const std::string& message) {
    std::cerr << "tiara: " << message << '\n';
    EM_ASM({ if (Module.tiaraFailed) Module.tiaraFailed(UTF8ToString($0)); }, message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    using tiara::app::CommandLine;
    tiara::Result<CommandLine> command_line = CommandLine::parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!command_line) return fail(command_line.error().message());
    const tiara::app::AppOptions& options = command_line->options;

    char renderer[32] = {};
    page_renderer(renderer, sizeof renderer);
    if (renderer[0] != '\0') SDL_SetHint(SDL_HINT_RENDER_DRIVER, renderer);

    tiara::Result<std::unique_ptr<tiara::sdl::SdlWindow>> window = WindowSession::open_window(options);
    if (!window) return fail(window.error().message());

    Run& run = the_run();
    tiara::app::PlayerStorage storage{std::make_unique<tiara::app::LocalStorageSettings>(settings_key), download_photo};
    tiara::Result<std::unique_ptr<WindowSession>> started = WindowSession::start(
        options, std::move(window).value(), forward_to_page, std::move(storage),
        std::make_unique<tiara::web::PageAssetSource>());
    if (!started) return fail(started.error().message());
    run.session = std::move(started).value();
    run.session->set_paused(run.paused);
    if (run.muted) run.session->controls().set_muted(*run.muted);
    if (!options.record.empty()) run.session->controls().record(run.recording);
    SDL_SetEventFilter(take_lifecycle_events, &run);
    emscripten_set_main_loop_arg(frame, &run, 0, 1);
    return 0;
}

// The page's buttons (web/player_bar.js) and its programming interface (web/tiara_api.js). Before
// the game starts, a pause and the sound switch are kept for it; once it has ended they do nothing,
// as the camera does; its recording stays to be saved.
extern "C" {

// Holds the game (its clock, sound and input) while `paused`, or lets it go on.
EMSCRIPTEN_KEEPALIVE void tiara_page_set_paused(int paused) {
    Run& run = the_run();
    run.paused = paused != 0;
    if (run.session) run.session->set_paused(run.paused);
}

// The sound switch set, kept for the next visit as the speaker keeps it.
EMSCRIPTEN_KEEPALIVE void tiara_page_set_muted(int muted) {
    Run& run = the_run();
    if (!run.session) {
        run.muted = muted != 0;
        return;
    }
    if (run.session->controls().muted() != (muted != 0)) run.session->controls().set_muted(muted != 0);
}

// The game's back key, from the browser's back.
EMSCRIPTEN_KEEPALIVE void tiara_page_back() {
    if (Run& run = the_run(); run.session) run.session->press_back();
}

// The speaker button: sound off or on, kept for the next visit. Returns whether it is now off.
EMSCRIPTEN_KEEPALIVE int tiara_page_toggle_mute() {
    Run& run = the_run();
    if (!run.session) return 0;
    run.session->controls().toggle_mute();
    return run.session->controls().muted();
}

// The camera button: what P does, the photo offered as a download.
EMSCRIPTEN_KEEPALIVE void tiara_page_take_photo() {
    if (Run& run = the_run(); run.session) run.session->controls().take_photo();
}

// With --record: ends the recording (if the game has not) and hands its script to the page as
// Module.tiaraRecordingText. Returns 0 when the page records nothing.
EMSCRIPTEN_KEEPALIVE int tiara_page_finish_recording() {
    Run& run = the_run();
    if (run.session) run.session->controls().finish_recording();
    const std::string text = run.recording.str();
    if (text.empty()) return 0;
    hand_recording(text.c_str(), static_cast<int>(text.size()));
    return 1;
}

}  // extern "C"
