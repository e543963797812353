// What the software renderer (engine/render/soft/) is handed from SDL: a surface's pixels to draw
// into, and rectangles either way.
#pragma once

#include <SDL.h>

#include "engine/render/soft/compositor.h"
#include "engine/render/soft/pixel_rect.h"

namespace tiara::sdl {

// The pixels of `surface` where they are 32-bit with the colour channels of ARGB8888 and need no
// lock; null pixels otherwise.
soft::PixelTarget pixels_of(SDL_Surface& surface);

inline SDL_Rect to_sdl(const soft::PixelRect& r) { return SDL_Rect{r.x, r.y, r.w, r.h}; }
inline soft::PixelRect to_soft(const SDL_Rect& r) { return soft::PixelRect{r.x, r.y, r.w, r.h}; }

}  // namespace tiara::sdl
