#include "engine/backends/sdl/frame_damage.h"

#include <algorithm>
#include <cstdint>

namespace tiara::sdl {
namespace {

// How far ahead in the earlier frame a paint is looked for once the two frames part.
constexpr std::size_t look_ahead = 32;
// Beyond these the whole output is drawn: fewer, larger draws cost less.
constexpr std::size_t most_rectangles = 512;
constexpr double most_of_output = 0.85;
// Pieces of one row of bands closer than this are drawn as one: a start costs more than a few
// pixels drawn again.
constexpr int gap_slack = 8;

std::int64_t area(const SDL_Rect& r) { return std::int64_t{r.w} * r.h; }

struct Span {
    int x0, x1;
    bool operator==(const Span& o) const { return x0 == o.x0 && x1 == o.x1; }
};

}  // namespace

std::vector<SDL_Rect> frame_damage(const std::vector<Paint>& before, const std::vector<Paint>& now, const SDL_Rect& output) {
    std::vector<SDL_Rect> damage;
    auto add = [&](const Paint& p) {
        SDL_Rect r;
        if (SDL_IntersectRect(&p.bounds, &output, &r)) damage.push_back(r);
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

std::vector<SDL_Rect> merge_damage(std::vector<SDL_Rect> rects, const SDL_Rect& output) {
    // The union cut into bands between the rectangles' top and bottom edges; in each band, the
    // spans the rectangles cross it by, joined; bands alike one after the other make one
    // rectangle.
    std::vector<int> edges;
    for (const SDL_Rect& r : rects) {
        edges.push_back(r.y);
        edges.push_back(r.y + r.h);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::sort(rects.begin(), rects.end(), [](const SDL_Rect& a, const SDL_Rect& b) { return a.x < b.x; });

    std::vector<SDL_Rect> merged;
    std::vector<Span> spans, open_spans;  // this band's; those of the rectangles still growing
    std::size_t first_open = 0;           // where they start in `merged`
    std::int64_t total = 0;
    for (std::size_t e = 0; e + 1 < edges.size(); ++e) {
        const int top = edges[e], bottom = edges[e + 1];
        spans.clear();
        for (const SDL_Rect& r : rects) {
            if (r.y > top || r.y + r.h < bottom) continue;
            if (!spans.empty() && r.x <= spans.back().x1 + gap_slack) spans.back().x1 = std::max(spans.back().x1, r.x + r.w);
            else spans.push_back({r.x, r.x + r.w});
        }
        if (spans == open_spans && !spans.empty() && merged.back().y + merged.back().h == top) {
            for (std::size_t i = first_open; i < merged.size(); ++i) merged[i].h = bottom - merged[i].y;
        } else {
            first_open = merged.size();
            for (const Span& s : spans) merged.push_back({s.x0, top, s.x1 - s.x0, bottom - top});
            open_spans = spans;
        }
        for (const Span& s : spans) total += std::int64_t{s.x1 - s.x0} * (bottom - top);
    }
    if (merged.size() > most_rectangles || static_cast<double>(total) > most_of_output * static_cast<double>(area(output)))
        return {output};
    return merged;
}

}  // namespace tiara::sdl
