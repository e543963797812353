// Drives the real game without a window: a virtual clock, recorded audio and injected input.
// Tests, benchmarks and the scripted runner use it. It builds the application exactly as a phone
// would (through the start-up hook it is given) and steps frames of the game's frame interval.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/recording_audio.h"
#include "engine/core/geometry.h"
#include "engine/input/key_code.h"
#include "engine/runtime/application.h"

namespace tiara {

class AssetSource;
class Director;
class Layer;
class Node;
class RenderTarget;
class Scene;

class HeadlessDriver {
public:
    struct Options {
        // The game's start-up hook; without one, start() launches nothing.
        StartHook start = nullptr;
        std::string asset_dir = "assets";
        // The window in pixels; the game's show-all view maps the design onto it.
        Size window = {768, 1024};
    };

    explicit HeadlessDriver(Options options);
    ~HeadlessDriver();

    // Launches the game (launch_application) and gives its view the driver's window size.
    Result<void> start();

    // Steps frames; each advances the game by its frame interval (and draws into the render
    // target, if one is set).
    void step(int frames = 1);
    // Steps frames until at least `seconds` of game time have passed, or the game ends.
    void run_for(double seconds);

    // Input in design units (origin bottom left). Each call delivers one event, no frame.
    void touch_down(Vec2 design_point);
    void touch_move(Vec2 design_point);
    void touch_up(Vec2 design_point);
    // The touch ends without lifting, as when the window loses focus mid-drag.
    void touch_cancel(Vec2 design_point);
    // Down, one frame, up, one frame.
    void tap(Vec2 design_point);
    // Down, a move every frame along the line for `seconds`, up; one frame after each event.
    // The moves stop early if the game ends.
    void drag(Vec2 from, Vec2 to, double seconds);
    // A key release, no frame.
    void key_release(KeyCode code = KeyCode::back);

    void enter_background();
    void enter_foreground();

    // --- Read-back ----------------------------------------------------------------------
    double time() const;
    bool ended() const;
    Scene* scene() const;
    // The first layer of the running scene (the screen), or null.
    Layer* screen() const;
    template <class T>
    T* screen_as() const { return dynamic_cast<T*>(screen()); }
    std::string dump() const;
    // Every sound call of the game since the start. The driver keeps the recorder for its own
    // life: should the game install an audio backend of its own, recording stops there, and what
    // was recorded stays readable.
    RecordingAudio& audio() { return recording_; }
    Director& director() const;

    // Draws every stepped frame into target (null: no drawing).
    void set_render_target(RenderTarget* target) { render_target_ = target; }

private:
    Options options_;
    std::unique_ptr<AssetSource> assets_;
    RecordingAudio recording_;
    RenderTarget* render_target_ = nullptr;
};

// The frames run_for(seconds) steps at `interval`: seconds / interval rounded up, with a small
// tolerance so that 1.0 s at 1/60 s is 60 frames, not 61. A count too large to hold saturates.
long long frames_in(double seconds, double interval);

// Every node below root (root included) whose image_name() is `image`, in draw order.
std::vector<Node*> find_by_image(Node& root, const std::string& image);

}  // namespace tiara
