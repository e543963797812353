#include "apps/window/runner_keys.h"

namespace tiara::app {
namespace {

using Action = RunnerKeys::Action;

struct Binding {
    SDL_Keycode key;
    bool ctrl;  // only with a Ctrl key held
    Action action;
};

// Every key that does something; a key may have one row.
constexpr Binding bindings[] = {
    {SDLK_ESCAPE, false, Action::back},
    {SDLK_BACKSPACE, false, Action::back},
    {SDLK_AC_BACK, false, Action::back},
    {SDLK_m, false, Action::toggle_mute},
    {SDLK_p, false, Action::photo},
    {SDLK_F11, false, Action::toggle_fullscreen},
    {SDLK_q, true, Action::quit},
};

}  // namespace

RunnerKeys::Action RunnerKeys::action(SDL_Keycode key, Uint16 modifiers) {
    for (const Binding& b : bindings)
        if (b.key == key) return !b.ctrl || (modifiers & KMOD_CTRL) ? b.action : Action::none;
    return Action::none;
}

}  // namespace tiara::app
