/*
 * Fills up to four bars around the design area with one SDL call, then restores the draw state it
 * changed.
 */
#include "engine/backends/sdl/letterbox.h"

#include <array>

namespace tiara::sdl {

void paint_letterbox(SDL_Renderer* renderer, const SDL_Rect& design_area) {
    // The whole output in the renderer's coordinates, whatever its render scale.
    SDL_Rect output;
    SDL_RenderGetViewport(renderer, &output);
    const SDL_Rect& a = design_area;
    const int right = a.x + a.w, bottom = a.y + a.h;
    // The side bars take the full height and the others only the design's width, so no corner is
    // painted twice. With a 1000 x 1024 output and a design area at x 116, 768 wide and full
    // height, the side bars are 116 wide and the other two have no height, so they are dropped.
    const std::array<SDL_Rect, 4> sides = {{{0, 0, a.x, output.h},
                                            {right, 0, output.w - right, output.h},
                                            {a.x, 0, a.w, a.y},
                                            {a.x, bottom, a.w, output.h - bottom}}};
    std::array<SDL_Rect, 4> bars{};
    int count = 0;
    for (const SDL_Rect& side : sides)
        if (side.w > 0 && side.h > 0) bars[static_cast<std::size_t>(count++)] = side;
    if (count == 0) return;

    // Asked apart from the rectangle, which alone could not tell a disabled clip from an empty
    // one.
    const bool clipped = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer, &clip);
    Uint8 r, g, b, alpha;
    SDL_GetRenderDrawColor(renderer, &r, &g, &b, &alpha);
    SDL_BlendMode blend;
    SDL_GetRenderDrawBlendMode(renderer, &blend);

    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    const SDL_Color& c = letterbox_colour;
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRects(renderer, bars.data(), count);

    SDL_SetRenderDrawBlendMode(renderer, blend);
    SDL_SetRenderDrawColor(renderer, r, g, b, alpha);
    SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
}

}  // namespace tiara::sdl
