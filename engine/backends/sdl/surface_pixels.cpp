/*
 * Lets the software renderer draw straight into an SDL surface: the returned target aliases the
 * surface's memory, its pitch counted in pixels rather than SDL's bytes.
 */
#include "engine/backends/sdl/surface_pixels.h"

namespace tiara::sdl {

soft::PixelTarget pixels_of(SDL_Surface& s) {
    soft::PixelTarget t;
    const SDL_PixelFormat& f = *s.format;
    if (f.BytesPerPixel != 4 || f.Rmask != 0x00FF0000u || f.Gmask != 0x0000FF00u || f.Bmask != 0x000000FFu ||
        s.pitch % 4 != 0 || SDL_MUSTLOCK(&s))
        return t;
    t.pixels = static_cast<std::uint32_t*>(s.pixels);
    t.pitch = s.pitch / 4;
    t.width = s.w;
    t.height = s.h;
    return t;
}

}  // namespace tiara::sdl
