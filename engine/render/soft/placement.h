// Where a quad lands on an output: the design area mapped onto a viewport of the output with
// uniform scale, the quad cut down to the part of its image that is kept (decoders trim
// transparent borders), and whether it stands upright. Both the software renderer and SDL's
// drawing place quads through this, so that an image lands on the same pixels either way.
#pragma once

#include <optional>

#include "engine/core/geometry.h"
#include "engine/render/render_target.h"
#include "engine/render/soft/pixel_rect.h"

namespace tiara::soft {

// Design units to output pixels (origin top left).
class OutputMapping {
public:
    OutputMapping() = default;
    // The design area, `design` units large, on `viewport` (output pixels, origin top left).
    OutputMapping(Size design, Rect viewport);

    Vec2 to_pixels(Vec2 design_point) const;
    // Whether a quad with these corners (design units) lies wholly outside the viewport or covers
    // no area (a zero scale).
    bool misses(const Vec2 (&corners)[4]) const;
    const Size& design() const { return design_; }
    const Rect& viewport() const { return viewport_; }
    // The viewport in whole pixels: nothing is drawn outside it.
    const PixelRect& clip() const { return clip_; }
    float scale() const { return scale_; }

private:
    Size design_{768, 1024};
    Rect viewport_{0, 0, 768, 1024};
    float scale_ = 1;
    PixelRect clip_{0, 0, 768, 1024};
};

// What a decoder kept of an image: `kept` (image pixels, origin top left) of width x height.
struct KeptImage {
    int width = 0, height = 0;
    PixelRect kept;
};

struct Placement {
    Vec2 corners[4];  // output pixels: bl, br, tr, tl
    // The part of the image drawn, in its kept pixels (origin top left), and their size.
    float tx0 = 0, ty0 = 0, tx1 = 0, ty1 = 0, tw = 1, th = 1;
    bool axis_aligned = false;
    // Where axis_aligned: the part drawn in whole kept pixels, the rectangle it fills on the
    // output (x, y its top-left corner) and whether it is mirrored either way.
    PixelRect source;
    Rect destination;
    bool flip_x = false, flip_y = false;
};

// Where `quad` lands, its image's kept part given (the image has visible pixels), or, for the
// placeholder (null), a checker of `checker_cells` drawn whole over the quad. Empty where it
// draws nothing: off the viewport once trimmed, or nothing of the kept part in its source.
std::optional<Placement> place_quad(const Quad& quad, const OutputMapping& mapping, const KeptImage* image,
                                    int checker_cells);

// Where `source` drawn onto `destination` is not scaled: the output pixels it covers, placed as
// SDL's software renderer places a copy (truncated), so that an image lands on the same pixels
// whichever way it is drawn.
std::optional<PixelRect> unscaled_destination(const PixelRect& source, const Rect& destination);

}  // namespace tiara::soft
