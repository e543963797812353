// The game in a desktop window: real sound, the mouse as the finger, escape as the back key.
#pragma once

#include "apps/script/command_line.h"

namespace tiara::app {

// Plays until the window closes or the game ends the application; returns the exit status.
// options.assets is already resolved to an existing folder.
int run_desktop(const AppOptions& options);

}  // namespace tiara::app
