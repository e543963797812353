// Where opaque paints hide the ones drawn before them. A paint may cover rectangles of the
// output it alone decides (Paint::covers); an area to draw is cut into pieces, each drawn from
// the last paint that covers it whole, so that nothing hidden there is drawn at all.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/soft/pixel_rect.h"

namespace tiara::soft {

struct Cover {
    PixelRect area{0, 0, 0, 0};
    std::size_t paint = 0;  // the paint's place in drawing order
};

struct CoverPiece {
    PixelRect area{0, 0, 0, 0};
    // Paints from this one on are drawn; when `cleared`, no paint covers the piece and it is
    // cleared first, then every paint is drawn.
    std::size_t first = 0;
    bool cleared = false;
};

// `area` cut by `covers` (in the drawing order of their paints). The pieces tile `area` exactly.
std::vector<CoverPiece> split_by_covers(const std::vector<Cover>& covers, const PixelRect& area);

}  // namespace tiara::soft
