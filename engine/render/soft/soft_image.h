// An image's kept pixels as the software compositor draws them: 32-bit ARGB rows of its own, and
// for each row the runs of pixels that are not fully transparent, so that a copy skips the
// transparent ones and copies the opaque ones without blending. Its largest fully opaque
// rectangles tell where it hides whatever is drawn beneath it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <SDL.h>

namespace tiara::sdl {

class SoftImage {
public:
    struct Run {
        std::uint16_t x = 0, length = 0;
        bool opaque = false;  // every pixel fully opaque: copied, not blended
    };

    // `rect` of `source` (any format SDL converts from); empty if the copy cannot be made.
    static SoftImage copy_of(const SDL_Surface& source, const SDL_Rect& rect);
    // A `width` x `height` image of the given ARGB pixels, row after row.
    static SoftImage from_pixels(int width, int height, std::vector<std::uint32_t> pixels);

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
    const SDL_Rect& visible() const { return visible_; }
    // Rectangles of fully opaque pixels that do not overlap (image pixels, origin top left):
    // the largest, then the largest of what it leaves and so on, a few large ones at most, in
    // whole blocks of 8 x 8 pixels unless the image is opaque throughout; none when no block is
    // opaque.
    const std::vector<SDL_Rect>& opaque_cores() const { return cores_; }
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
    SDL_Rect visible_{0, 0, 0, 0};
    std::vector<SDL_Rect> cores_;
};

}  // namespace tiara::sdl
