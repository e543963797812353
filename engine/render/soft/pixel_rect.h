// A rectangle of whole pixels of an output or an image, origin top left: the software renderer's
// own rectangle. One without width or height is empty and meets nothing.
#pragma once

#include <cstdint>

namespace tiara::soft {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;

    bool empty() const { return w <= 0 || h <= 0; }
    friend bool operator==(const PixelRect& a, const PixelRect& b) {
        return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
    }
    friend bool operator!=(const PixelRect& a, const PixelRect& b) { return !(a == b); }
};

// The pixels it holds, in 64 bits: sums of many rectangles' areas do not overflow.
inline std::int64_t area(const PixelRect& r) { return std::int64_t{r.w} * r.h; }

// The pixels `a` and `b` share, into `out`; false, `out` empty, when they share none.
bool intersect(const PixelRect& a, const PixelRect& b, PixelRect& out);
bool overlaps(const PixelRect& a, const PixelRect& b);
// The smallest rectangle holding both; an empty one adds nothing.
PixelRect united(const PixelRect& a, const PixelRect& b);
bool contains(const PixelRect& outer, const PixelRect& inner);

}  // namespace tiara::soft
