// Which keys do what in a window runner: only the keys that mean back are the game's back key.
#include <gtest/gtest.h>

#include "apps/window/runner_keys.h"

namespace tiara::app {
namespace {

// Calls the mapping directly with a key code and modifier state, so it needs no window or event
// loop. A key without a meaning must give `none`, not fall through to back.
TEST(RunnerKeysTest, OnlyBackKeysReachTheGameAndTheRunnerKeepsItsOwn) {
    using Action = RunnerKeys::Action;
    struct Case {
        const char* name;
        SDL_Keycode key;
        Uint16 modifiers;
        Action action;
    };
    // Modifiers matter for some keys only: escape stays back with ctrl held, while q quits with
    // ctrl and does nothing alone. The lone shift carries its own modifier bit, as SDL reports it
    // while held.
    const Case cases[] = {
        {"escape", SDLK_ESCAPE, KMOD_NONE, Action::back},
        {"backspace", SDLK_BACKSPACE, KMOD_NONE, Action::back},
        {"the Android back key", SDLK_AC_BACK, KMOD_NONE, Action::back},
        {"ctrl+escape", SDLK_ESCAPE, KMOD_LCTRL, Action::back},
        {"a letter", SDLK_x, KMOD_NONE, Action::none},
        {"enter", SDLK_RETURN, KMOD_NONE, Action::none},
        {"space", SDLK_SPACE, KMOD_NONE, Action::none},
        {"the menu key", SDLK_MENU, KMOD_NONE, Action::none},
        {"a lone shift", SDLK_LSHIFT, KMOD_LSHIFT, Action::none},
        {"M", SDLK_m, KMOD_NONE, Action::toggle_mute},
        {"P", SDLK_p, KMOD_NONE, Action::photo},
        {"F11", SDLK_F11, KMOD_NONE, Action::toggle_fullscreen},
        {"ctrl+q", SDLK_q, KMOD_RCTRL, Action::quit},
        {"q alone", SDLK_q, KMOD_NONE, Action::none},
    };
    // A mismatch doesn't stop the loop, so one run names every wrong key.
    for (const Case& c : cases) EXPECT_EQ(RunnerKeys::action(c.key, c.modifiers), c.action) << c.name;
}

}  // namespace
}  // namespace tiara::app
