/*
 * Carries out a single paint and answers two questions that let others be skipped: which pixels it
 * decides alone, and whether it matches a paint of another frame.
 */
#include "engine/render/soft/paint.h"

namespace tiara::soft {

void Paint::draw(const PixelTarget& out, const PixelRect& clip) const {
    // Nothing outside its bounds: they hold the viewport's edges too.
    PixelRect within{0, 0, 0, 0};
    if (!intersect(clip, bounds, within)) return;
    switch (kind) {
        // `copy_image` takes no bounds, so `within` alone keeps a copy inside them.
        case Kind::copy: copy_image(out, within, *image, source, x, y, opacity); break;
        case Kind::sample: sample_image(out, within, bounds, *image, sampling, tint, additive); break;
        case Kind::fill: fill(out, within, bounds, tint, additive); break;
    }
}

void Paint::covers(std::vector<PixelRect>& out) const {
    // A paint without an image reports no cover, not even an opaque fill.
    if (!image) return;
    const bool copied = kind == Kind::copy && opacity == 255;
    // Untinted, every opaque pixel sampled is written as it is.
    const bool sampled = kind == Kind::sample && tint == Tint{} && !additive;
    if (!copied && !sampled) return;
    for (const PixelRect& core : image->opaque_cores()) {
        PixelRect covered{0, 0, 0, 0};
        if (copied) {
            // The core within the part drawn, where it lands.
            PixelRect part{0, 0, 0, 0};
            if (!intersect(core, source, part)) continue;
            // With the core {10, 10, 20, 20}, the source {0, 0, 25, 25} and (x, y) = (100, 50),
            // the part is {10, 10, 15, 15} and lands at {110, 60, 15, 15}.
            const PixelRect landed{part.x + x - source.x, part.y + y - source.y, part.w, part.h};
            intersect(landed, bounds, covered);
        } else {
            covered = sampling.cover(core, bounds);
        }
        if (covered.w > 0 && covered.h > 0) out.push_back(covered);
    }
}

// Compares only the fields that `draw` uses for this kind, so leftovers in the others do not count
// as damage.
bool Paint::same_pixels(const Paint& o) const {
    if (kind != o.kind || image_id != o.image_id || bounds != o.bounds) return false;
    switch (kind) {
        case Kind::copy: return source == o.source && x == o.x && y == o.y && opacity == o.opacity;
        case Kind::sample: return sampling == o.sampling && tint == o.tint && additive == o.additive;
        case Kind::fill: return tint == o.tint && additive == o.additive;
    }
    return false;
}

}  // namespace tiara::soft
