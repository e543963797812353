// The game in an SDL window, one frame at a time: what the desktop's blocking loop and the
// browser's animation-frame callback share. It owns the window, the engine, the desktop host and
// the game for the length of a run. Each frame handles the waiting events (the mouse or one finger
// as the touch, the keys as RunnerKeys says), steps the game through the shared FrameLoop and
// draws it. Prints each host request and each change of screen, stamped with the game time:
//   [0.000] host Show_Banner_Top        [13.517] screen HelloWorld
// The window is titled "Princess Makeover": the session supplies the game's view, as a phone's
// host does. The game's input is paced (InputPacer) so that a recording replays it exactly; the
// player's own controls (PlayerControls: sound switch, photo, recording) sit beside the game.
//
// Assets that arrive over a network (a page's downloads) may be on their way when the game needs
// them. Then the session holds the game, as the home button does but without telling it: no
// steps, no input, and no picture that would show an image missing (the last one stays), until
// the frame's images and the sounds it started are in. The game's clock does not move meanwhile,
// so it plays exactly as if the files had been there. The bars beside the game are no part of it:
// they stay flat until their pictures come.
#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "apps/script/command_line.h"
#include "apps/window/player_controls.h"
#include "apps/window/placeholder_overlay.h"
#include "engine/backends/sdl/sdl_audio.h"
#include "engine/backends/sdl/sdl_input.h"
#include "engine/backends/sdl/sdl_renderer.h"
#include "engine/backends/sdl/sdl_window.h"
#include "engine/core/result.h"
#include "engine/input/input_pacer.h"
#include "engine/runtime/frame_loop.h"
#include "engine/textures/asset_source.h"
#include "host/desktop_host.h"

namespace tiara {
class Director;
class View;
}  // namespace tiara

namespace tiara::sdl {
class SdlAudio;
}  // namespace tiara::sdl

namespace tiara::app {

class WindowSession {
public:
    // The window a session plays in. Fails when there is no display to open one on.
    static Result<std::unique_ptr<sdl::SdlWindow>> open_window(const AppOptions& options);
    // Where a runner can take the host's requests itself (the page's hook in a browser). Returns
    // whether it did; the requests it does not take are printed as "[T] host NAME".
    using HostForward = std::function<bool(const host::HostRequest&)>;

    // Makes the engine and launches the game in `window`, its assets read from `assets`, or
    // without one from the folder options.assets. `storage` is where the player's controls keep
    // settings and photos. Fails when the game fails to launch, saying why (launch_application).
    static Result<std::unique_ptr<WindowSession>> start(const AppOptions& options,
                                                        std::unique_ptr<sdl::SdlWindow> window,
                                                        HostForward host_forward = {}, PlayerStorage storage = {},
                                                        std::unique_ptr<AssetSource> assets = nullptr);
    ~WindowSession();
    WindowSession(const WindowSession&) = delete;
    WindowSession& operator=(const WindowSession&) = delete;

    // One frame: events, the game's steps for the time that passed, then the picture (none while
    // the window is minimised, and none presented when it would show what the window shows).
    // Returns false, having finished a recording and printed "[T] quit", once the run is over:
    // the window closed, Ctrl+Q, or the game ended the application.
    bool frame();
    // For a blocking loop between frames: while minimised, sleeps until an event arrives (or a
    // tenth of a second); without display pacing, sleeps out the rest of the frame interval.
    void wait_for_next_frame() const;
    // What the phone's home button does: in the background the game's clock and its sounds stop.
    // frame() calls these for the window's own events; a runner whose frames stop coming while
    // it is hidden (a browser tab) calls them at once. Calling either twice changes nothing.
    void enter_background();
    void enter_foreground();
    // A pause the runner asks for (a web page's, while an advertisement covers the game): held as
    // in the background, and the mouse, fingers and keys are ignored, but the picture is still
    // drawn. The game goes on once neither the pause nor the background holds it, without
    // catching up the time between. Calling it twice with the same value changes nothing.
    void set_paused(bool paused);
    // The game's back key, as Escape gives it (a web page's history back); ignored while the game
    // is held.
    void press_back();

    // The class name of the running screen, as last logged ("lodingscreen", "HelloWorld", ...).
    const std::string& screen() const { return screen_; }

    // The sound switch, photos and recording (M, P and --record FILE on the desktop).
    PlayerControls& controls() { return *controls_; }
    // True while the game is held for files on their way (above).
    bool waiting() const { return waiting_; }

private:
    // The engine, the host channel and the game; torn down in reverse.
    struct Engine;

    WindowSession(const AppOptions& options, std::unique_ptr<sdl::SdlWindow> window, HostForward host_forward);
    Result<void> launch(PlayerStorage storage, std::unique_ptr<AssetSource> assets);
    void handle(const SDL_Event& event);
    // The runner's keys (RunnerKeys): the back key to the game, the rest to the runner.
    void handle_key(const SDL_KeyboardEvent& key);
    // Holds the game while in the background or paused, and lets it go once neither holds.
    void update_suspension();
    // Whether the game must wait for files: a sound it started, or an image the frame would show.
    // Starts the sounds whose files have come.
    bool files_awaited();
    // The pictures of the running screen's bars whose files are in: a bar whose picture is on its
    // way stays flat until it comes (the game does not wait for its bars).
    soft::EdgeArt edges_in() const;
    // Shows what the frame drew, only where it changed; nothing when nothing did.
    void present() const;
    double seconds() const;
    void log_screen_change();

    AppOptions options_;
    Uint64 start_ = 0;
    std::unique_ptr<sdl::SdlWindow> window_;
    // Made before the engine: the host observer draws on it while the engine's scenes go.
    PlaceholderOverlay overlay_;
    std::unique_ptr<Engine> engine_;
    HostForward host_forward_;
    sdl::SdlAudio* audio_ = nullptr;  // owned by the engine's Director
    std::unique_ptr<sdl::SdlRenderer> renderer_;
    std::unique_ptr<PlayerControls> controls_;
    std::unique_ptr<InputPacer> pacer_;
    std::unique_ptr<sdl::SdlInput> input_;
    std::unique_ptr<FrameLoop> loop_;
    std::string screen_;
    double frame_began_ = 0;
    bool minimised_ = false;
    bool paused_ = false;
    bool suspended_ = false;  // held: minimised_ or paused_
    // What the overlay covered when last drawn (output pixels), and its changes() then.
    std::vector<SDL_Rect> overlay_areas_;
    unsigned overlay_changes_ = 0;
    bool pictured_ = false;  // the first picture has been presented
    bool running_ = true;
    bool waiting_ = false;  // held for files on their way
};

}  // namespace tiara::app
