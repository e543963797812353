/*
 * Rectangle arithmetic in which right and bottom edges are exclusive.
 */
#include "engine/render/soft/pixel_rect.h"

#include <algorithm>

namespace tiara::soft {

// `out` is cleared before `a` and `b` are read, so it must not be either of them; on false it
// stays empty. Rectangles that only touch do not intersect: {0, 0, 10, 10} and {10, 0, 5, 5} give
// left = right = 10.
bool intersect(const PixelRect& a, const PixelRect& b, PixelRect& out) {
    out = PixelRect{};
    if (a.empty() || b.empty()) return false;
    const int left = std::max(a.x, b.x), right = std::min(a.x + a.w, b.x + b.w);
    const int top = std::max(a.y, b.y), bottom = std::min(a.y + a.h, b.y + b.h);
    if (left >= right || top >= bottom) return false;
    out = PixelRect{left, top, right - left, bottom - top};
    return true;
}

bool overlaps(const PixelRect& a, const PixelRect& b) {
    PixelRect shared;
    return intersect(a, b, shared);
}

// Empty rectangles are left out, so their position cannot stretch the box. Gaps are included: {0,
// 0, 4, 4} and {10, 0, 2, 4} give {0, 0, 12, 4}.
PixelRect united(const PixelRect& a, const PixelRect& b) {
    if (a.empty()) return b.empty() ? PixelRect{} : b;
    if (b.empty()) return a;
    const int left = std::min(a.x, b.x), right = std::max(a.x + a.w, b.x + b.w);
    const int top = std::min(a.y, b.y), bottom = std::max(a.y + a.h, b.y + b.h);
    return PixelRect{left, top, right - left, bottom - top};
}

// Shared edges count as inside, so a rectangle contains itself.
bool contains(const PixelRect& outer, const PixelRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

}  // namespace tiara::soft
