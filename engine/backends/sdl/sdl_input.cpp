/*
 * Turns mouse and finger events into one stream of touches delivered to the game, and window and
 * app events into an Outcome returned to the caller. handle() sorts the events; begin, move and
 * end send the touch and keep source_, which tells whether the mouse, a finger or nothing holds
 * it. While one source holds the touch, presses from the other are dropped.
 */
#include "engine/backends/sdl/sdl_input.h"

#include "engine/backends/sdl/sdl_window.h"

namespace tiara::sdl {

Vec2 SdlInput::from_window(int x, int y) const { return window_.to_pixels({float(x), float(y)}); }

// SDL gives finger positions as fractions of the window, so they scale straight to drawable
// pixels: x = 0.25 on a drawable 1600 wide gives 400.
Vec2 SdlInput::from_finger(float x, float y) const {
    const Size px = window_.drawable_size();
    return {x * px.width, y * px.height};
}

// Does not check for a touch in progress: callers test touch_down() first, or the game would get a
// second touch_began with no end between.
void SdlInput::begin(Source source, Vec2 pixel) {
    source_ = source;
    last_ = pixel;
    send(InputEvent::Kind::touch_began, pixel);
}

void SdlInput::move(Vec2 pixel) {
    // Kept because a cancel comes with no position of its own; cancel_touch() sends this one.
    last_ = pixel;
    send(InputEvent::Kind::touch_moved, pixel);
}

void SdlInput::end(Vec2 pixel) {
    source_ = Source::none;
    send(InputEvent::Kind::touch_ended, pixel);
}

void SdlInput::cancel_touch() {
    if (source_ == Source::none) return;
    // Cleared before sending, as in end(), so touch_down() is already false when the game gets the
    // event. With no touch held the call does nothing, so repeating it is harmless.
    source_ = Source::none;
    send(InputEvent::Kind::touch_cancelled, last_);
}

SdlInput::Outcome SdlInput::lifecycle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_APP_WILLENTERBACKGROUND: return Outcome::background;
        case SDL_APP_DIDENTERFOREGROUND: return Outcome::foreground;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                // A browser tab that is hidden or shown again comes as HIDDEN and SHOWN.
                case SDL_WINDOWEVENT_MINIMIZED: case SDL_WINDOWEVENT_HIDDEN: return Outcome::background;
                case SDL_WINDOWEVENT_RESTORED: case SDL_WINDOWEVENT_SHOWN: return Outcome::foreground;
                default: return Outcome::none;
            }
        default: return Outcome::none;
    }
}

SdlInput::Outcome SdlInput::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: return Outcome::quit;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERFOREGROUND: return lifecycle(e);
        case SDL_WINDOWEVENT:
            // lifecycle() is static and has no window to compare with, so events of other windows
            // must be dropped here.
            if (e.window.windowID != window_.id()) return Outcome::none;
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED: return Outcome::resized;
                // The button-up or finger-up that may still follow finds source_ at none and is
                // ignored, so the game never gets an end after the cancel.
                case SDL_WINDOWEVENT_FOCUS_LOST: cancel_touch(); return Outcome::none;
                default: return lifecycle(e);
            }
        // Touches also arrive as mouse events marked SDL_TOUCH_MOUSEID: only the finger events count.
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || touch_down())
                return Outcome::none;
            begin(Source::mouse, from_window(e.button.x, e.button.y));
            return Outcome::none;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID && source_ == Source::mouse) move(from_window(e.motion.x, e.motion.y));
            return Outcome::none;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && source_ == Source::mouse)
                end(from_window(e.button.x, e.button.y));
            return Outcome::none;
        case SDL_FINGERDOWN:
            if (touch_down()) return Outcome::none;  // one finger at a time
            // A second finger never gets its id stored, so its motion and lifting fail the
            // comparison with finger_ below.
            finger_ = e.tfinger.fingerId;
            begin(Source::finger, from_finger(e.tfinger.x, e.tfinger.y));
            return Outcome::none;
        case SDL_FINGERMOTION:
            if (source_ == Source::finger && e.tfinger.fingerId == finger_) move(from_finger(e.tfinger.x, e.tfinger.y));
            return Outcome::none;
        case SDL_FINGERUP:
            if (source_ == Source::finger && e.tfinger.fingerId == finger_) end(from_finger(e.tfinger.x, e.tfinger.y));
            return Outcome::none;
        default: return Outcome::none;
    }
}

}  // namespace tiara::sdl
