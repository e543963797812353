#include "engine/backends/sdl/frame_damage.h"

#include <cstdint>

namespace tiara::sdl {
namespace {

// How far ahead in the earlier frame a paint is looked for once the two frames part.
constexpr std::size_t look_ahead = 32;
// Beyond these the whole output is drawn: fewer, larger draws cost less.
constexpr std::size_t most_rectangles = 128;
constexpr double most_of_output = 0.6;
// Two rectangles are drawn as one when that adds no more than this many pixels: a little, or
// merging runs on through scattered particles until it covers the screen.
constexpr std::int64_t merge_slack = 256;

std::int64_t area(const SDL_Rect& r) { return std::int64_t{r.w} * r.h; }

SDL_Rect united(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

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
    std::vector<SDL_Rect> merged;
    for (const SDL_Rect& r : rects) {
        SDL_Rect piece = r;
        // Folding a piece in may make it reach others: go round until it reaches none.
        for (bool grew = true; grew;) {
            grew = false;
            for (std::size_t i = 0; i < merged.size(); ++i) {
                const SDL_Rect u = united(merged[i], piece);
                if (SDL_HasIntersection(&merged[i], &piece) || area(u) <= area(merged[i]) + area(piece) + merge_slack) {
                    piece = u;
                    merged.erase(merged.begin() + static_cast<std::ptrdiff_t>(i));
                    grew = true;
                    break;
                }
            }
        }
        merged.push_back(piece);
    }
    std::int64_t total = 0;
    for (const SDL_Rect& r : merged) total += area(r);
    if (merged.size() > most_rectangles || static_cast<double>(total) > most_of_output * static_cast<double>(area(output)))
        return {output};
    return merged;
}

}  // namespace tiara::sdl
