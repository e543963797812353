#include "engine/render/soft/soft_image.h"

#include <algorithm>

namespace tiara::soft {
namespace {

// Translucent stretches shorter than this stay inside one blended run rather than splitting it:
// a run costs more to start than a few pixels cost to blend.
constexpr int short_gap = 8;
// Opaque rectangles beyond the largest are kept only this large, and only so many: each costs
// a pass over the image when it is decoded, and a piece more wherever it is drawn.
constexpr std::size_t most_cores = 4;
constexpr std::int64_t least_core = 64 * 64;
// The grid opaque rectangles are found on, in pixels a side.
constexpr int core_block = 8;

std::uint32_t alpha(std::uint32_t pixel) { return pixel >> 24; }

}  // namespace

SoftImage SoftImage::from_pixels(int width, int height, std::vector<std::uint32_t> pixels) {
    SoftImage image;
    if (width <= 0 || height <= 0 || width > 0xFFFF ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return image;
    image.width_ = width;
    image.height_ = height;
    image.pixels_ = std::move(pixels);
    const std::uint32_t first = image.pixels_.front();
    image.single_colour_ = std::all_of(image.pixels_.begin(), image.pixels_.end(), [first](std::uint32_t p) { return p == first; });
    image.find_runs();
    image.find_cores();
    return image;
}

SoftImage SoftImage::checker() {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < checker_cells; ++y)
        for (int x = 0; x < checker_cells; ++x) pixels.push_back((x + y) % 2 == 0 ? 0xFFFF00FFu : 0xFF000000u);
    return from_pixels(checker_cells, checker_cells, std::move(pixels));
}

void SoftImage::find_runs() {
    opaque_ = true;
    row_runs_.assign(1, 0);
    for (int y = 0; y < height_; ++y) {
        const std::uint32_t* p = row(y);
        int x = 0;
        while (x < width_) {
            if (alpha(p[x]) == 0) {
                opaque_ = false;
                ++x;
                continue;
            }
            const int start = x;
            const bool solid = alpha(p[x]) == 255;
            if (solid) {
                while (x < width_ && alpha(p[x]) == 255) ++x;
            } else {
                // Blended up to the next transparent pixel or long opaque stretch.
                while (x < width_ && alpha(p[x]) != 0) {
                    int opaque_end = x;
                    while (opaque_end < width_ && alpha(p[opaque_end]) == 255) ++opaque_end;
                    if (opaque_end - x >= short_gap) break;
                    x = opaque_end > x ? opaque_end : x + 1;
                }
                opaque_ = false;
            }
            runs_.push_back({static_cast<std::uint16_t>(start), static_cast<std::uint16_t>(x - start), solid});
        }
        row_runs_.push_back(static_cast<std::uint32_t>(runs_.size()));
    }
    int left = width_, right = 0, top = height_, bottom = 0;
    for (int y = 0; y < height_; ++y) {
        if (runs_begin(y) == runs_end(y)) continue;
        left = std::min<int>(left, runs_begin(y)->x);
        right = std::max<int>(right, (runs_end(y) - 1)->x + (runs_end(y) - 1)->length);
        top = std::min(top, y);
        bottom = y + 1;
    }
    visible_ = left < right ? PixelRect{left, top, right - left, bottom - top} : PixelRect{0, 0, 0, 0};
}

void SoftImage::find_cores() {
    cores_.clear();
    if (opaque_) {
        cores_.push_back(PixelRect{0, 0, width_, height_});
        return;
    }
    // Found on a grid of blocks, each opaque when all its pixels are: a large image takes a
    // moment, not a pass over every pixel for each rectangle. A block row is opaque where every
    // one of its image rows has the block inside one opaque run.
    const int columns = width_ / core_block, rows = height_ / core_block;
    std::vector<std::uint8_t> solid(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), 0);
    std::vector<std::uint8_t> row_solid(static_cast<std::size_t>(columns));
    for (int by = 0; by < rows; ++by) {
        std::fill(row_solid.begin(), row_solid.end(), 1);
        for (int y = by * core_block; y < (by + 1) * core_block; ++y) {
            int covered_to = 0;  // blocks before this one are inside an opaque run of row y
            for (const Run* run = runs_begin(y); run != runs_end(y); ++run) {
                if (!run->opaque) continue;
                const int first = (run->x + core_block - 1) / core_block, end = (run->x + run->length) / core_block;
                for (int bx = covered_to; bx < std::min(first, columns); ++bx) row_solid[static_cast<std::size_t>(bx)] = 0;
                covered_to = std::max(covered_to, end);
            }
            for (int bx = covered_to; bx < columns; ++bx) row_solid[static_cast<std::size_t>(bx)] = 0;
        }
        std::copy(row_solid.begin(), row_solid.end(), solid.begin() + static_cast<std::ptrdiff_t>(by) * columns);
    }
    // Block row by block row, each column's count of solid blocks ending there, not counting
    // those of the rectangles found before; the largest rectangle standing on the row is found
    // with a stack of rising counts.
    struct Step {
        int x, height;
    };
    std::vector<int> heights(static_cast<std::size_t>(columns) + 1);  // a zero past the end
    std::vector<Step> rising;
    std::vector<PixelRect> found;  // in blocks
    while (found.size() < most_cores) {
        std::fill(heights.begin(), heights.end(), 0);
        std::int64_t best = 0;
        PixelRect largest{0, 0, 0, 0};
        for (int by = 0; by < rows; ++by) {
            for (int bx = 0; bx < columns; ++bx) {
                int& h = heights[static_cast<std::size_t>(bx)];
                h = solid[static_cast<std::size_t>(by) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(bx)] ? h + 1 : 0;
            }
            for (const PixelRect& c : found)
                if (by >= c.y && by < c.y + c.h) std::fill_n(heights.begin() + c.x, c.w, 0);
            rising.clear();
            for (int bx = 0; bx <= columns; ++bx) {
                const int h = heights[static_cast<std::size_t>(bx)];
                int start = bx;
                while (!rising.empty() && rising.back().height >= h) {
                    const Step st = rising.back();
                    rising.pop_back();
                    if (std::int64_t{st.height} * (bx - st.x) > best) {
                        best = std::int64_t{st.height} * (bx - st.x);
                        largest = PixelRect{st.x, by - st.height + 1, bx - st.x, st.height};
                    }
                    start = st.x;
                }
                rising.push_back({start, h});
            }
        }
        if (best == 0 || (!found.empty() && best * core_block * core_block < least_core)) break;
        found.push_back(largest);
    }
    for (const PixelRect& b : found)
        cores_.push_back({b.x * core_block, b.y * core_block, b.w * core_block, b.h * core_block});
}

std::size_t SoftImage::bytes() const {
    return pixels_.size() * sizeof(std::uint32_t) + runs_.size() * sizeof(Run) + row_runs_.size() * sizeof(std::uint32_t);
}

}  // namespace tiara::soft
