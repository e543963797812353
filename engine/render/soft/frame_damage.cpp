#include "engine/render/soft/frame_damage.h"

#include <algorithm>
#include <cstdint>

namespace tiara::soft {
namespace {

// How far ahead in the earlier frame a paint is looked for once the two frames part.
constexpr std::size_t look_ahead = 32;
// Beyond these the whole output is drawn: fewer, larger draws cost less.
constexpr std::size_t most_rectangles = 256;
constexpr double most_of_output = 0.85;
// Two rectangles are drawn as one when that adds no more than this many pixels to what they
// cover: a start costs more than a few pixels drawn again.
constexpr std::int64_t merge_slack = 256;

std::int64_t overlap(const PixelRect& a, const PixelRect& b) {
    PixelRect both;
    return intersect(a, b, both) ? area(both) : 0;
}

// `r` less `cut`, as up to four rectangles: above, below, left and right of it.
void subtract(const PixelRect& r, const PixelRect& cut, std::vector<PixelRect>& out) {
    PixelRect c;
    if (!intersect(r, cut, c)) {
        out.push_back(r);
        return;
    }
    if (c.y > r.y) out.push_back({r.x, r.y, r.w, c.y - r.y});
    if (c.y + c.h < r.y + r.h) out.push_back({r.x, c.y + c.h, r.w, r.y + r.h - (c.y + c.h)});
    if (c.x > r.x) out.push_back({r.x, c.y, c.x - r.x, c.h});
    if (c.x + c.w < r.x + r.w) out.push_back({c.x + c.w, c.y, r.x + r.w - (c.x + c.w), c.h});
}

}  // namespace

std::vector<PixelRect> frame_damage(const std::vector<Paint>& before, const std::vector<Paint>& now, const PixelRect& output) {
    std::vector<PixelRect> damage;
    auto add = [&](const Paint& p) {
        PixelRect r;
        if (intersect(p.bounds, output, r)) damage.push_back(r);
    };
    std::size_t j = 0;
    for (const Paint& p : now) {
        std::size_t match = j;
        while (match < before.size() && match < j + look_ahead && !before[match].same_pixels(p)) ++match;
        if (match < before.size() && match < j + look_ahead) {
            for (; j < match; ++j) add(before[j]);  // gone, or drawn elsewhere in the order now
            ++j;
        } else {
            add(p);
        }
    }
    for (; j < before.size(); ++j) add(before[j]);
    return merge_damage(std::move(damage), output);
}

std::vector<PixelRect> merge_damage(std::vector<PixelRect> rects, const PixelRect& output) {
    // First the rectangles whose bounding box covers little more than they do are joined (a
    // sprite's place before and after a small move, pieces side by side)...
    std::vector<PixelRect> joined;
    for (const PixelRect& r : rects) {
        PixelRect piece = r;
        // Joining may make a piece worth joining to others: go round until it is not.
        for (bool grew = true; grew;) {
            grew = false;
            for (std::size_t i = 0; i < joined.size(); ++i) {
                const PixelRect& other = joined[i];
                if (area(united(other, piece)) <= area(other) + area(piece) - overlap(other, piece) + merge_slack) {
                    piece = united(other, piece);
                    joined.erase(joined.begin() + static_cast<std::ptrdiff_t>(i));
                    grew = true;
                    break;
                }
            }
        }
        joined.push_back(piece);
    }
    // ...then each is cut where it overlaps the ones before it.
    std::vector<PixelRect> merged, pieces, rest;
    std::int64_t total = 0;
    for (const PixelRect& r : joined) {
        pieces.assign(1, r);
        for (const PixelRect& before : merged) {
            rest.clear();
            for (const PixelRect& p : pieces) subtract(p, before, rest);
            std::swap(pieces, rest);
        }
        for (const PixelRect& p : pieces) total += area(p);
        merged.insert(merged.end(), pieces.begin(), pieces.end());
        // Both only grow: once past either limit, the rest of the cutting is of no use.
        if (merged.size() > most_rectangles || static_cast<double>(total) > most_of_output * static_cast<double>(area(output)))
            return {output};
    }
    return merged;
}

}  // namespace tiara::soft
