// Whether OpenGL on this display can only be a software rasteriser (Mesa's llvmpipe under Xvfb,
// say). There, SDL's software renderer presenting the window's own surface costs a fraction of
// drawing through GL, and it spares the hundred-odd milliseconds a GL start-up takes.
#pragma once

#include <SDL.h>

namespace tiara::sdl {

// Asked of the display server, without starting GL: an X server offering none of the extensions
// a GPU's GL driver needs (DRI2, DRI3, NV-GLX) can only get software GL. False when unsure.
// Video must be initialised.
bool gl_known_to_be_software();

// Whether `renderer` draws through GL whose driver names itself a software rasteriser.
bool gl_renderer_is_software(SDL_Renderer* renderer);

}  // namespace tiara::sdl
