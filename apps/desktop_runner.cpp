// The desktop window: a fixed 1/60 s simulation step with rendering paced by the display,
// SDL2_mixer sound, the mouse (or one finger) as the touch, key releases to the game. Prints
// each host request and each change of screen, stamped with the game time:
//   [0.000] host Show_Banner_Top        [13.517] screen HelloWorld
#include "apps/desktop_runner.h"

#include <iostream>
#include <string>

#include "apps/script_runner.h"
#include "engine/backends/sdl/placeholder_overlay.h"
#include "engine/backends/sdl/sdl_audio.h"
#include "engine/backends/sdl/sdl_input.h"
#include "engine/backends/sdl/sdl_renderer.h"
#include "engine/backends/sdl/sdl_window.h"
#include "engine/platform/application.h"
#include "engine/platform/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/textures/asset_source.h"
#include "game/native_start.h"
#include "host/desktop_host.h"
#include "host/host_channel.h"

namespace tiara::app {
namespace {

using sdl::PlaceholderOverlay;
using Slot = PlaceholderOverlay::Slot;

// At most this many simulation steps per rendered frame: after a stall the game slows down
// rather than racing to catch up.
constexpr int max_steps_per_frame = 5;

// The engine, the host channel and the game for the length of a run; torn down in reverse.
struct Session {
    explicit Session(const std::string& asset_dir)
        : assets(asset_dir), host([] { return Director::current() ? Director::current()->time() : 0.0; }) {
        host::install_host_channel(&host);
    }
    ~Session() {
        Director::destroy_current();  // the game may still call the host while its scenes go
        host::install_host_channel(nullptr);
    }
    FolderAssetSource assets;
    host::DesktopHost host;
};

// What the host would show for a request, if anything.
void show_placeholder(PlaceholderOverlay& overlay, const std::string& method, double now) {
    if (method == "Show_Banner_Top") overlay.show(Slot::banner_top, "BANNER AD (TOP)", now);
    else if (method == "Show_Banner_Bottom") overlay.show(Slot::banner_bottom, "BANNER AD (BOTTOM)", now);
    else if (method == "Show_Banner") overlay.show_banner_again(now);
    else if (method == "hide_Banner") overlay.hide_banners();
    else if (method == "Show_Box_portrait_Top") overlay.show(Slot::box_top, "BOX AD", now);
    else if (method == "Show_Box_portrait_Center") overlay.show(Slot::box_center, "BOX AD", now);
    else if (method == "Show_Box_portrait_Bottom") overlay.show(Slot::box_bottom, "BOX AD", now);
    else if (method == "Show_Box_Landscape_Left") overlay.show(Slot::box_left, "BOX AD", now);
    else if (method == "Show_Box_Landscape_Right") overlay.show(Slot::box_right, "BOX AD", now);
    else if (method == "Hide_Box") overlay.hide_boxes();
    else if (method == "Show_Interstitial_AD") overlay.show(Slot::page, "INTERSTITIAL - TAP TO CLOSE", now);
    else if (method == "Show_Cross_Full_AD") overlay.show(Slot::page, "CROSS PROMOTION - TAP TO CLOSE", now);
    else if (method == "Show_More_Games") overlay.show(Slot::page, "MORE GAMES PAGE - TAP TO CLOSE", now);
    else if (method == "Show_Video") overlay.show(Slot::page, "REWARDED VIDEO - TAP TO CLOSE", now);
}

// The class name of the running screen (the scene's first layer), or empty.
std::string screen_name(const Director& director) {
    if (const Scene* scene = director.running_scene())
        for (const Node* child : scene->children_in_order())
            if (const auto* layer = dynamic_cast<const Layer*>(child)) return layer->class_name();
    return {};
}

bool is_press(const SDL_Event& e) {
    return (e.type == SDL_MOUSEBUTTONDOWN && e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) ||
           e.type == SDL_FINGERDOWN;
}

double seconds_since(Uint64 start) {
    return static_cast<double>(SDL_GetPerformanceCounter() - start) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

int run_desktop(const AppOptions& options) {
    std::cout << std::unitbuf;
    std::string error;
    std::unique_ptr<sdl::SdlWindow> window = sdl::SdlWindow::open("My Game", options.window, error);
    if (window && !sdl::SdlWindow::on_display()) {
        error = std::string("no display to open a window on (SDL video driver '") + SDL_GetCurrentVideoDriver() + "')";
        window.reset();
    }
    if (!window) {
        std::cerr << "tiara: " << error << "\n"
                  << "tiara: to play without a display, run a script headless: tiara --headless --script FILE\n";
        return 1;
    }

    // Made before the session: the host observer draws on them while the session's scenes go.
    const Uint64 start = SDL_GetPerformanceCounter();
    PlaceholderOverlay overlay;
    Session session(options.assets);
    Director& director = Director::make_current(session.assets);
    director.set_audio(std::make_unique<sdl::SdlAudio>(session.assets, options.mute));

    session.host.set_observer([&](const host::HostRequest& request) {
        std::cout << log_line(request) << '\n';
        if (options.show_ads) show_placeholder(overlay, request.method, seconds_since(start));
    });

    if (!launch_application(tiara_native_start)) {
        std::cerr << "tiara: the game failed to launch\n";
        return 1;
    }
    if (!director.view()) director.set_view(View::create("My Game"));
    View& view = *director.view();
    window->set_title(view.title());
    view.set_frame_size(window->drawable_size());

    sdl::SdlRenderer renderer(window->renderer());
    sdl::SdlInput input(*window, director.events());
    std::cout << "[0.000] window " << window->window_size().width << "x" << window->window_size().height
              << " renderer " << window->renderer_name() << (window->vsync() ? " vsync" : "") << '\n';

    std::string screen;
    double accumulator = 0;
    Uint64 last = SDL_GetPerformanceCounter();
    bool minimised = false;
    for (bool running = true; running && !director.ended();) {
        SDL_Event event;
        // While minimised nothing is drawn: sleep until something happens.
        const bool got = minimised ? SDL_WaitEventTimeout(&event, 100) : SDL_PollEvent(&event);
        for (bool more = got; more; more = SDL_PollEvent(&event)) {
            if (is_press(event) && overlay.take_tap(seconds_since(start))) continue;
            switch (input.handle(event)) {
                case sdl::SdlInput::Outcome::quit: running = false; break;
                case sdl::SdlInput::Outcome::toggle_fullscreen: window->toggle_fullscreen(); break;
                case sdl::SdlInput::Outcome::resized: view.set_frame_size(window->drawable_size()); break;
                case sdl::SdlInput::Outcome::background:
                    minimised = true;
                    if (Application* app = Application::instance()) app->on_enter_background();
                    break;
                case sdl::SdlInput::Outcome::foreground:
                    minimised = false;
                    if (Application* app = Application::instance()) app->on_enter_foreground();
                    break;
                case sdl::SdlInput::Outcome::none: break;
            }
        }

        const Uint64 now = SDL_GetPerformanceCounter();
        accumulator += static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency());
        last = now;
        const double interval = director.animation_interval() > 0 ? director.animation_interval() : 1.0 / 60;
        for (int steps = 0; accumulator + time_epsilon >= interval && !director.ended(); ++steps) {
            if (steps == max_steps_per_frame) {
                accumulator = 0;
                break;
            }
            director.step_frame();
            accumulator -= interval;
            const std::string current = screen_name(director);
            if (current != screen) {
                screen = current;
                std::cout << time_stamp(director.time()) << " screen " << screen << '\n';
            }
        }
        if (minimised) continue;

        const Rect vp = view.viewport();
        renderer.draw_scene(director, SDL_FRect{vp.x, vp.y, vp.width, vp.height}, window->software_surface());
        overlay.draw(renderer, seconds_since(start));
        SDL_RenderPresent(window->renderer());
        if (!window->vsync()) {
            // No display pacing: sleep out the rest of the frame interval.
            const double spent = seconds_since(now);
            if (spent < interval) SDL_Delay(static_cast<Uint32>((interval - spent) * 1000));
        }
    }
    std::cout << time_stamp(director.time()) << " quit\n";
    return 0;
}

}  // namespace tiara::app
