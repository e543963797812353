// What the keys of a window runner (the desktop's window, the browser page) do. Only the keys
// that mean back reach the game, as its back key: Escape, Backspace and the Android back key. The
// runner keeps M (the sound switch), P (a photo), F11 (full screen) and Ctrl+Q (quit) for itself.
// Every other key does nothing: a stray letter must not leave a screen.
#pragma once

#include <SDL.h>

namespace tiara::app {

class RunnerKeys {
public:
    enum class Action { none, back, toggle_mute, photo, toggle_fullscreen, quit };

    // What `key` does with `modifiers` held (SDL's KMOD_ flags). Quit acts when the key goes
    // down; the others when it comes back up.
    static Action action(SDL_Keycode key, Uint16 modifiers);
};

}  // namespace tiara::app
