// The bars beside or above and below the design area when the output's shape differs from the
// design's. They are painted in the game's soft lilac instead of being left black; the browser
// page paints the space around its canvas in the same colour.
#pragma once

#include <SDL.h>

namespace tiara::sdl {

// #E4D3F5: the palette's lilac (#C9A7EB) halfway to white.
inline constexpr SDL_Color letterbox_colour{0xE4, 0xD3, 0xF5, 0xFF};

// Paints everything of the renderer's output outside `design_area` (in the renderer's
// coordinates) in letterbox_colour. The clip rectangle, draw colour and blend mode are left as
// they were.
void paint_letterbox(SDL_Renderer* renderer, const SDL_Rect& design_area);

}  // namespace tiara::sdl
