/*
 * Carries out one paint operation, be it an image copy, a sampled image or a fill, clipped to its
 * own bounds. Two queries read the same fields without drawing: one asks whether an opaque copy
 * spans an area, the other whether two paints agree in kind, image, bounds and the fields that
 * kind uses.
 */
#include "engine/backends/sdl/paint.h"

namespace tiara::sdl {
namespace {

bool same(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

}  // namespace

void Paint::draw(const PixelTarget& out, const SDL_Rect& clip) const {
    // Nothing outside its bounds: they hold the viewport's edges too.
    SDL_Rect within{0, 0, 0, 0};
    if (!SDL_IntersectRect(&clip, &bounds, &within)) return;
    switch (kind) {
        case Kind::copy: copy_image(out, within, *image, source, x, y, opacity); break;
        case Kind::sample: sample_image(out, within, bounds, *image, sampling, tint, additive); break;
        case Kind::fill: fill(out, within, bounds, tint, additive); break;
    }
}

bool Paint::covers(const SDL_Rect& area) const {
    if (kind != Kind::copy || opacity != 255 || !image->opaque()) return false;
    const SDL_Rect whole{x, y, source.w, source.h};
    SDL_Rect inside{0, 0, 0, 0};
    // The intersection must give the area back unchanged: a 100x50 image at (10, 10) covers a
    // 30x30 area at (20, 20), but not one starting at x = 5, which is cut to x = 10.
    return source.x == 0 && source.y == 0 && source.w == image->width() && source.h == image->height() &&
           SDL_IntersectRect(&whole, &area, &inside) && same(inside, area);
}

bool Paint::same_pixels(const Paint& o) const {
    if (kind != o.kind || image_id != o.image_id || !same(bounds, o.bounds)) return false;
    switch (kind) {
        case Kind::copy: return same(source, o.source) && x == o.x && y == o.y && opacity == o.opacity;
        case Kind::sample: return sampling == o.sampling && tint == o.tint && additive == o.additive;
        case Kind::fill: return tint == o.tint && additive == o.additive;
    }
    return false;
}

}  // namespace tiara::sdl
