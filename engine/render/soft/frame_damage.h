// Where two software frames differ. Each frame is its list of paints in drawing order. The paints
// both frames share, in the same order, are matched; every other paint's bounds are damage. A
// pixel outside the damage is covered by the same matched paints in the same order in both
// frames, so it already shows the new frame: only the damage needs drawing.
#pragma once

#include <vector>

#include "engine/render/soft/paint.h"
#include "engine/render/soft/pixel_rect.h"

namespace tiara::soft {

// The damage, as few rectangles as reasonable within `output`; a single rectangle of the whole
// output when that is cheaper than many pieces.
std::vector<PixelRect> frame_damage(const std::vector<Paint>& before, const std::vector<Paint>& now, const PixelRect& output);

// The union of the rectangles as rectangles that do not overlap, so that no pixel is drawn twice
// over (those whose bounding box adds only a few pixels joined); the whole of `output` once they
// cover most of it or come in too many pieces.
std::vector<PixelRect> merge_damage(std::vector<PixelRect> rects, const PixelRect& output);

}  // namespace tiara::soft
