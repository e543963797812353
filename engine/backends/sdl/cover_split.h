// Where opaque paints hide the ones drawn before them. Each paint may cover a rectangle of the
// output it alone decides (Paint::cover); an area to draw is cut into pieces, each drawn from the
// last paint that covers it whole, so that nothing hidden there is drawn at all.
#pragma once

#include <cstddef>
#include <vector>

#include <SDL.h>

namespace tiara::sdl {

struct CoverPiece {
    SDL_Rect area{0, 0, 0, 0};
    // Paints from this one on are drawn; when `cleared`, no paint covers the piece and it is
    // cleared first, then every paint is drawn.
    std::size_t first = 0;
    bool cleared = false;
};

// `area` cut by `covers` (one rectangle per paint, in drawing order; empty where a paint covers
// nothing). The pieces tile `area` exactly.
std::vector<CoverPiece> split_by_covers(const std::vector<SDL_Rect>& covers, const SDL_Rect& area);

}  // namespace tiara::sdl
