// An image's kept pixels as the software compositor draws them: 32-bit ARGB rows of its own, and
// for each row the runs of pixels that are not fully transparent, so that a copy skips the
// transparent ones and copies the opaque ones without blending. Its largest fully opaque
// rectangles tell where it hides whatever is drawn beneath it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/soft/pixel_rect.h"

namespace tiara::soft {

class SoftImage {
public:
    struct Run {
        std::uint16_t x = 0, length = 0;
        bool opaque = false;  // every pixel fully opaque: copied, not blended
    };

    // A `width` x `height` image of the given ARGB pixels, row after row.
    static SoftImage from_pixels(int width, int height, std::vector<std::uint32_t> pixels);
    // What is drawn for an image that cannot be: a loud magenta and black checker of
    // checker_cells a side, stretched over the image's place.
    static constexpr int checker_cells = 8;
    static SoftImage checker();

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }
    const std::uint32_t* row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_); }
    // The runs of row y, in order.
    const Run* runs_begin(int y) const { return runs_.data() + row_runs_[static_cast<std::size_t>(y)]; }
    const Run* runs_end(int y) const { return runs_.data() + row_runs_[static_cast<std::size_t>(y) + 1]; }
    // Every pixel fully opaque.
    bool opaque() const { return opaque_; }
    // The smallest rectangle holding every pixel that is not fully transparent (image pixels,
    // origin top left); empty (w == 0) if there is none.
    const PixelRect& visible() const { return visible_; }
    // Whether every pixel is the same colour (alpha included): an image of one colour, such as a
    // veil laid over the game.
    bool single_colour() const { return single_colour_; }
    // Rectangles of fully opaque pixels that do not overlap (image pixels, origin top left):
    // the largest, then the largest of what it leaves and so on, a few large ones at most, in
    // whole blocks of 8 x 8 pixels unless the image is opaque throughout; none when no block is
    // opaque.
    const std::vector<PixelRect>& opaque_cores() const { return cores_; }
    // The memory it holds.
    std::size_t bytes() const;

private:
    void find_runs();
    void find_cores();

    int width_ = 0, height_ = 0;
    std::vector<std::uint32_t> pixels_;
    std::vector<Run> runs_;
    std::vector<std::uint32_t> row_runs_;  // where each row's runs start in runs_; one past the end last
    bool opaque_ = false;
    bool single_colour_ = false;
    PixelRect visible_{0, 0, 0, 0};
    std::vector<PixelRect> cores_;
};

}  // namespace tiara::soft
