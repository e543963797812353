// Whether OpenGL here can only be a software rasteriser (Mesa's llvmpipe under Xvfb, say; a
// browser's WebGL through SwiftShader). There, drawing in software costs a fraction of drawing
// through GL, and it spares the hundred-odd milliseconds a GL start-up takes.
#pragma once

#include <SDL.h>

#include <string_view>

namespace tiara::sdl {

// Asked without starting GL. On X11: an X server offering none of the extensions a GPU's GL
// driver needs (DRI2, DRI3, NV-GLX) can only get software GL. In a browser: the page's WebGL
// names a software rasteriser, or the page has no WebGL. False when unsure. Video must be
// initialised.
bool gl_known_to_be_software();

// Whether a renderer's name, as GL or a browser's WebGL gives it, is a software rasteriser's:
// Mesa's llvmpipe, softpipe and "Software Rasterizer", or SwiftShader (Chromium names it inside
// "ANGLE (...)", Firefox says "llvmpipe, or similar").
bool names_software_rasteriser(std::string_view name);

// Whether `renderer` draws through GL whose driver names itself a software rasteriser.
bool gl_renderer_is_software(SDL_Renderer* renderer);

}  // namespace tiara::sdl
