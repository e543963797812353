// Turns SDL events into the engine's input: the left mouse button or one finger is the touch,
// in drawable pixels (the view maps them to design units; a point in the letterbox lies outside
// the design area). Keys are left to the runner, which decides what each one means.
#pragma once

#include <SDL.h>

#include "engine/core/geometry.h"
#include "engine/input/input_event.h"

namespace tiara::sdl {

class SdlWindow;

class SdlInput {
public:
    enum class Outcome { none, quit, resized, background, foreground };

    // `window` maps window units to pixels; `game` receives the touches and keys.
    SdlInput(const SdlWindow& window, InputSink& game) : window_(window), game_(game) {}

    Outcome handle(const SDL_Event& event);
    // Ends a touch in progress (as cancelled), e.g. when the window loses focus mid-drag.
    void cancel_touch();
    bool touch_down() const { return source_ != Source::none; }

    // Whether an event sends the game to the background or brings it back, whichever window it
    // names: background, foreground or none.
    static Outcome lifecycle(const SDL_Event& event);

private:
    enum class Source { none, mouse, finger };

    Vec2 from_window(int x, int y) const;
    Vec2 from_finger(float x, float y) const;
    void begin(Source source, Vec2 pixel);
    void move(Vec2 pixel);
    void end(Vec2 pixel);

    void send(InputEvent::Kind kind, Vec2 pixel) { game_.deliver({kind, pixel}); }

    const SdlWindow& window_;
    InputSink& game_;
    Source source_ = Source::none;
    SDL_FingerID finger_ = 0;
    Vec2 last_;
};

}  // namespace tiara::sdl
