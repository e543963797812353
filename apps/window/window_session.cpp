/*
 * Runs the game in an SDL window. start() builds the session and launch() wires up the engine,
 * audio, input and frame loop in a fixed order; after that the caller alternates frame() and
 * wait_for_next_frame() until frame() returns false. A frame polls events, advances the game,
 * checks whether files are still awaited, and then redraws and presents what changed. Three
 * conditions hold things back: minimised_ and paused_ together make suspended_, which stops the
 * steps and the sound, while waiting_ stops steps and drawing until files arrive.
 */
#include "apps/window/window_session.h"

#include <algorithm>
#include <iostream>
#include <optional>

#include "apps/script/script_runner.h"
#include "apps/window/letterbox_colour.h"
#include "apps/window/screen_edges.h"
#include "apps/window/runner_keys.h"
#include "engine/render/recorded_frame.h"
#include "engine/runtime/application.h"
#include "engine/runtime/awaited_images.h"
#include "engine/runtime/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "game/native_start.h"
#include "host/host_channel.h"
#include "host/host_methods.h"

namespace tiara::app {
namespace {

// The class name of the running screen (the scene's first layer), or empty.
std::string screen_name(const Director& director) {
    const Scene* scene = director.running_scene();
    // There may be no running scene yet, or a scene without a layer; both give the empty name.
    const Layer* screen = scene ? scene->screen() : nullptr;
    return screen ? screen->class_name() : std::string();
}

// Shown, uncovered, resized, restored: what the window showed may be gone. (Focus, the pointer
// crossing its edge or the window moving leave the picture as it is.)
bool loses_picture(const SDL_Event& e) {
    if (e.type != SDL_WINDOWEVENT) return false;
    switch (e.window.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return true;
        default: return false;
    }
}

// The player's pointer and keys (what a held game does not take).
bool is_player_input(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT: return true;
        default: return false;
    }
}

bool is_press(const SDL_Event& e) {
    // SDL can also report a finger as a mouse press, marked SDL_TOUCH_MOUSEID. Skipping that one
    // makes a touch count once, through its finger event.
    return (e.type == SDL_MOUSEBUTTONDOWN && e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) ||
           e.type == SDL_FINGERDOWN;
}

// The mouse, a finger or a key.
bool is_input(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN: case SDL_MOUSEBUTTONUP: case SDL_MOUSEMOTION: case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN: case SDL_FINGERUP: case SDL_FINGERMOTION:
        case SDL_KEYDOWN: case SDL_KEYUP: case SDL_TEXTINPUT: return true;
        default: return false;
    }
}

// The window's title, given to the view the session supplies.
constexpr const char* title = "Princess Makeover";

// An absolute clock for the frame loop, unlike WindowSession::seconds(), which counts from the
// session's start. The two must not be mixed.
double seconds_on_clock() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

// Owns what the director depends on. Member order matters: the channel is built on the host, and
// members are destroyed in reverse, after the destructor's body has taken the director down. The
// host's clock looks the director up at each call and gives 0 while there is none.
struct WindowSession::Engine {
    explicit Engine(std::unique_ptr<AssetSource> source)
        : assets(std::move(source)), host([] { return Director::current() ? Director::current()->time() : 0.0; }),
          channel(host) {
        Director::make_current(*assets);
    }
    // The game may still call the host while its scenes go: the channel stays until after.
    ~Engine() { Director::destroy_current(); }
    std::unique_ptr<AssetSource> assets;
    host::DesktopHost host;
    host::ScopedHostChannel channel;
};

Result<std::unique_ptr<sdl::SdlWindow>> WindowSession::open_window(const AppOptions& options) {
    Result<std::unique_ptr<sdl::SdlWindow>> window = sdl::SdlWindow::open(title, options.window);
    // SDL may open a window on a driver that shows nothing, so success alone is not enough; the
    // error names the driver.
    if (window && !sdl::SdlWindow::on_display())
        return Error(std::string("no display to open a window on (SDL video driver '") + SDL_GetCurrentVideoDriver() + "')");
    return window;
}

Result<std::unique_ptr<WindowSession>> WindowSession::start(const AppOptions& options,
                                                            std::unique_ptr<sdl::SdlWindow> window,
                                                            HostForward host_forward, PlayerStorage storage,
                                                            std::unique_ptr<AssetSource> assets) {
    std::unique_ptr<WindowSession> session(new WindowSession(options, std::move(window), std::move(host_forward)));
    // A caller with no source of its own gets the folder named in the options.
    if (!assets) assets = std::make_unique<FolderAssetSource>(options.assets);
    // When launching fails, the half-built session is destroyed on return and the caller gets only
    // the error.
    if (Result<void> launched = session->launch(std::move(storage), std::move(assets)); !launched)
        return launched.error();
    return session;
}

WindowSession::WindowSession(const AppOptions& options, std::unique_ptr<sdl::SdlWindow> window, HostForward host_forward)
    : options_(options), start_(SDL_GetPerformanceCounter()), window_(std::move(window)),
      host_forward_(std::move(host_forward)) {}

WindowSession::~WindowSession() = default;

double WindowSession::seconds() const {
    return static_cast<double>(SDL_GetPerformanceCounter() - start_) / static_cast<double>(SDL_GetPerformanceFrequency());
}

Result<void> WindowSession::launch(PlayerStorage storage, std::unique_ptr<AssetSource> assets) {
    // Flushes after each output, so a log line is visible at once even when the output goes to a
    // pipe.
    std::cout << std::unitbuf;
    // Must come first: building the Engine makes the director that the next line fetches.
    engine_ = std::make_unique<Engine>(std::move(assets));
    Director& director = Director::instance();
    auto audio = std::make_unique<sdl::SdlAudio>(*engine_->assets, options_.mute);
    // The director takes ownership below, so a plain pointer is kept for pausing, updating and
    // opening the sound. It is good only as long as the director keeps this audio.
    audio_ = audio.get();
    // Made before the game is launched, so a kept mute is in force before any music is asked for.
    // Moving the unique_ptr afterwards leaves the object, and the controls' reference to it, where
    // it was.
    controls_ = std::make_unique<PlayerControls>(director, *audio, std::move(storage));
    director.set_audio(std::move(audio));
    // Set before the launch so that requests made during it are seen. A request is logged when
    // there is no forward or the forward returns false; the overlay gets it either way if ads are
    // shown.
    engine_->host.set_observer([this](const host::HostRequest& request) {
        if (!host_forward_ || !host_forward_(request)) std::cout << log_line(request) << '\n';
        if (!options_.show_ads) return;
        if (const std::optional<host::HostMethod> method = host::method_named(request.method))
            overlay_.take(*method, seconds());
    });

    director.set_view(View::create(title, window_->drawable_size()));
    if (Result<void> launched = launch_application(tiara_native_start); !launched) return launched;

    renderer_ = std::make_unique<sdl::SdlRenderer>(window_->renderer(), letterbox_colour);
    pacer_ = std::make_unique<InputPacer>(director.events(), [&director] { return director.frame_count(); });
    input_ = std::make_unique<sdl::SdlInput>(*window_, *pacer_);
    loop_ = std::make_unique<FrameLoop>(director);
    // A screen changes at the start of a step: each one is looked at, so the stamp is exact.
    // Input held back for a frame goes in after it.
    loop_->set_after_step([this] {
        log_screen_change();
        pacer_->release();
    });
    // The first advance comes after the step hook is set, so the first screen is logged as well.
    loop_->advance(seconds_on_clock());
    std::cout << "[0.000] window " << window_->window_size().width << "x" << window_->window_size().height
              << " renderer " << window_->renderer_name() << (window_->vsync() ? " vsync" : "") << '\n';
    return {};
}

void WindowSession::handle(const SDL_Event& event) {
    // Done before any early return, since a paused or covered game still has to repaint its
    // window.
    if (loses_picture(event)) renderer_->invalidate();
    // Quit, resize and the background events are not input and still get through during a pause.
    if (paused_ && is_input(event)) return;
    // Tried before the game's input, so the press that closes a page does not also press what lies
    // beneath it.
    if (is_press(event) && overlay_.take_tap(seconds())) return;
    if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
        handle_key(event.key);
        return;
    }
    switch (input_->handle(event)) {
        case sdl::SdlInput::Outcome::quit: running_ = false; break;
        case sdl::SdlInput::Outcome::resized: Director::instance().view()->set_frame_size(window_->drawable_size()); break;
        case sdl::SdlInput::Outcome::background: enter_background(); break;
        case sdl::SdlInput::Outcome::foreground: enter_foreground(); break;
        case sdl::SdlInput::Outcome::none: break;
    }
}

void WindowSession::handle_key(const SDL_KeyboardEvent& key) {
    using Action = RunnerKeys::Action;
    const Action action = RunnerKeys::action(key.keysym.sym, key.keysym.mod);
    // SDL repeats key-down events while a key is held. Acting on the release gives one toggle or
    // one photo per press; quitting has no such trouble.
    if (key.type == SDL_KEYDOWN) {
        if (action == Action::quit) running_ = false;
        return;
    }
    switch (action) {
        case Action::back: press_back(); break;
        case Action::toggle_mute: controls_->toggle_mute(); break;
        case Action::photo: controls_->take_photo(); break;
        case Action::toggle_fullscreen: window_->toggle_fullscreen(); break;
        case Action::quit: case Action::none: break;
    }
}

void WindowSession::press_back() {
    // No steps run while suspended, so a back press is dropped then.
    if (!suspended_) pacer_->deliver({InputEvent::Kind::key_released, {}, KeyCode::back});
}

void WindowSession::enter_background() {
    minimised_ = true;
    update_suspension();
}

void WindowSession::enter_foreground() {
    minimised_ = false;
    update_suspension();
}

void WindowSession::set_paused(bool paused) {
    paused_ = paused;
    update_suspension();
}

// Acts only when the combined state changes. If the window is minimised during a pause, nothing
// more happens, and restoring it leaves the game suspended until set_paused(false).
void WindowSession::update_suspension() {
    const bool suspend = minimised_ || paused_;
    if (suspend == suspended_) return;
    suspended_ = suspend;
    if (suspend) {
        // A touch in progress is ended before the application is told, because its release may
        // never arrive.
        input_->cancel_touch();
        audio_->set_paused(true);
        if (Application* app = Application::instance()) app->on_enter_background();
    } else {
        // Restarts the loop's timing so the time away is not made up in steps.
        loop_->restart();
        audio_->set_paused(false);
        if (Application* app = Application::instance()) app->on_enter_foreground();
    }
}

void WindowSession::log_screen_change() {
    const Director& director = Director::instance();
    const std::string current = screen_name(director);
    if (current == screen_) return;
    // The name is also what edges_in() uses to choose the pictures for the bars.
    screen_ = current;
    std::cout << time_stamp(director.time()) << " screen " << screen_ << '\n';
}

bool WindowSession::frame() {
    if (!running_) return false;
    Director& director = Director::instance();
    frame_began_ = seconds();
    // The sound device opens once the first picture is up; the music asked for at launch starts.
    if (pictured_) audio_->open();
    // While waiting, the player's input is still taken off the queue but thrown away, so it does
    // not all arrive at once afterwards. Window events are handled as usual.
    for (SDL_Event event; running_ && SDL_PollEvent(&event);)
        if (!waiting_ || !is_player_input(event)) handle(event);

    // waiting_ still holds the last frame's answer here; it is renewed below. The game therefore
    // takes no step until a check has found nothing missing.
    if (running_ && !suspended_ && !waiting_) loop_->advance(seconds_on_clock());

    // An event handled above or the step just taken may have ended the game. Clearing running_
    // makes later calls return at the top, so the recording is finished and the quit line printed
    // once.
    if (!running_ || director.ended()) {
        running_ = false;
        controls_->finish_recording();
        std::cout << time_stamp(director.time()) << " quit\n";
        return false;
    }
    // Only a minimised window skips drawing. A paused one goes on, so it can be repainted after a
    // resize.
    if (minimised_) return true;

    const bool was_waiting = waiting_;
    waiting_ = files_awaited();
    if (waiting_) {
        // A finger down when the hold began lifts nowhere: the game hears no half of a touch.
        if (!was_waiting) input_->cancel_touch();
        return true;
    }
    // The time spent waiting is not the game's: it takes no catch-up steps for it.
    if (was_waiting) loop_->restart();

    const Rect vp = director.view()->viewport();
    if (window_->follow_size()) renderer_->retarget(window_->renderer());
    // The overlay is drawn over the scene where the scene is drawn again. Where it changed, the
    // scene is drawn again beneath what it covered and covers now. (Its areas are those of the
    // last frame's mapping: had that changed, the scene is drawn whole anyway.)
    const double now = seconds();
    std::vector<SDL_Rect> areas = overlay_.areas(renderer_->mapping(), now);
    const auto same = [](const SDL_Rect& a, const SDL_Rect& b) { return SDL_RectEquals(&a, &b) == SDL_TRUE; };
    // Both tests are needed. The counter catches a new label in an unchanged place, such as one
    // page replacing another; the areas catch a page's expiry, which does not raise the counter.
    if (overlay_.changes() != overlay_changes_ ||
        !std::equal(areas.begin(), areas.end(), overlay_areas_.begin(), overlay_areas_.end(), same)) {
        for (const SDL_Rect& r : overlay_areas_) renderer_->invalidate(r);
        for (const SDL_Rect& r : areas) renderer_->invalidate(r);
    }
    overlay_areas_ = std::move(areas);
    overlay_changes_ = overlay_.changes();
    renderer_->show_edges(edges_in());
    renderer_->draw_scene(director, SDL_FRect{vp.x, vp.y, vp.width, vp.height}, window_->software_surface());
    // Limited to the damage: the slots are partly transparent, and painting them again over an
    // untouched part would darken or thicken it.
    if (!overlay_areas_.empty()) overlay_.draw(renderer_->sdl(), renderer_->mapping(), now, renderer_->damage());
    present();
    pictured_ = true;
    return true;
}

soft::EdgeArt WindowSession::edges_in() const {
    soft::EdgeArt art = edges_of(screen_);
    // A picture still arriving is left out by clearing its name. The names are built afresh for
    // each drawn frame, so it appears once it is in.
    for (std::string* name : {&art.top, &art.bottom, &art.left, &art.right})
        if (!name->empty() && engine_->assets->arriving(*name)) name->clear();
    return art;
}

bool WindowSession::files_awaited() {
    // Called before the question below and on waiting frames too, when the game itself takes no
    // steps.
    audio_->update();
    if (audio_->waiting()) return true;
    const Director& director = Director::instance();
    // The scene is drawn into a record instead of the window, which tells which images this frame
    // would use before anything is shown.
    RecordedFrame frame;
    director.draw(frame);
    return !awaited_images(frame, *engine_->assets, director.view()->visible_size()).empty();
}

void WindowSession::present() const {
    const std::vector<SDL_Rect>& damage = renderer_->damage();
    if (damage.empty()) return;  // nothing changed: the window still shows this very picture
    window_->present(damage, !renderer_->composited());
}

void WindowSession::wait_for_next_frame() const {
    if (minimised_) {
        // With a null event SDL leaves what arrived in the queue for frame() to poll. Waiting at
        // most 100 ms keeps the loop turning without using much processor time.
        SDL_WaitEventTimeout(nullptr, 100);
        return;
    }
    if (window_->vsync()) return;
    const double interval = Director::instance().frame_interval();
    const double spent = seconds() - frame_began_;
    // The rest of the interval is slept in whole milliseconds, rounded down: at 1/60 s with 5 ms
    // spent, 11.67 becomes 11.
    if (spent < interval) SDL_Delay(static_cast<Uint32>((interval - spent) * 1000));
}

}  // namespace tiara::app
