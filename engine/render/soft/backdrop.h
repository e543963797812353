// The bottom paints of a software frame that stay as they are (a screen's background and the
// layers laid on it), drawn once onto a picture of the output's size. Where a frame is mended,
// that picture is copied in place of drawing those paints again: one copy a pixel, however many
// images lie there. It shows exactly what drawing them over the cleared output shows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/soft/compositor.h"
#include "engine/render/soft/paint.h"
#include "engine/render/soft/pixel_rect.h"

namespace tiara::soft {

class Backdrop {
public:
    // No picture is kept for an output larger than this.
    static constexpr std::size_t byte_limit = std::size_t{16} << 20;

    // Makes the picture show the first paints of `now` on a `width` x `height` output whose
    // design area is `clip` (cleared to `cleared`), for a frame that mends `mended` pixels, and
    // returns how many paints it shows; 0 when there is none. The picture is kept while `now`
    // begins with the paints it shows. Otherwise it is drawn anew from the paints `now` begins
    // with that `before` began with too (the frame before, on the same output), once at least two
    // have stayed as they are while a few outputs' worth of pixels were mended: fewer paints cost
    // as much drawn as copied.
    std::size_t update(const std::vector<Paint>& before, const std::vector<Paint>& now, std::int64_t mended,
                       const PixelRect& clip, int width, int height, Tint cleared);
    // The picture's pixels of `area` (output pixels, within the design area) onto `out`.
    void copy(const PixelTarget& out, const PixelRect& area) const;
    // Forgets the picture.
    void clear();
    // The memory the picture holds.
    std::size_t bytes() const { return pixels_.size() * sizeof(std::uint32_t); }

private:
    bool shows(const std::vector<Paint>& now, const PixelRect& clip, int width, int height) const;

    std::vector<std::uint32_t> pixels_;  // width_ x height_, row after row
    // The paints drawn, their images no longer pointed at: they are compared by image_id.
    std::vector<Paint> shown_;
    PixelRect clip_{0, 0, 0, 0};
    int width_ = 0, height_ = 0;
    // Pixels mended while the first steady_ paints stayed as they are, no picture shown.
    std::int64_t mended_ = 0;
    std::size_t steady_ = 0;
};

}  // namespace tiara::soft
