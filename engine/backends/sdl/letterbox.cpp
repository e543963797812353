/*
 * Builds the bars around the design area and paints them onto software pixels or through an SDL
 * renderer. A call to update compares layout, art and veils with those last used and, on a
 * difference, recomputes the bars' rectangles, fetches their pictures and has place work out the
 * geometry; both draw overloads then only read that result. Bars hold plain pointers to pictures
 * owned by the cache, so after retarget, which may drop some, update has to run before the next
 * draw.
 */
#include "engine/backends/sdl/letterbox.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/soft/rect_area.h"

namespace tiara::sdl {
namespace {

// Design point to output pixel under `layout`.
SDL_FPoint to_pixels(const Letterbox::Layout& layout, float x, float y) {
    // Design y grows upwards and output y downwards, hence the subtraction from the height. With a
    // 768 x 1024 design in a viewport 384 wide at (100, 0), the scale is 0.5: (0, 1024) lands on
    // (100, 0) and (768, 0) on (484, 512). A design without width takes scale 1 instead of
    // dividing by zero.
    const float scale = layout.design.width > 0 ? layout.viewport.w / layout.design.width : 1;
    return {layout.viewport.x + x * scale, layout.viewport.y + (layout.design.height - y) * scale};
}

}  // namespace

// The floats are compared exactly, so a viewport moved by a fraction of a pixel already counts as
// another layout.
bool Letterbox::Layout::operator==(const Layout& o) const {
    return viewport.x == o.viewport.x && viewport.y == o.viewport.y && viewport.w == o.viewport.w &&
           viewport.h == o.viewport.h && SDL_RectEquals(&clip, &o.clip) && design == o.design && width == o.width &&
           height == o.height;
}

const std::string& Letterbox::name_of(const EdgeArt& art, Side side) {
    switch (side) {
        case top: return art.top;
        case bottom: return art.bottom;
        case left: return art.left;
        default: return art.right;
    }
}

// Looks the name up among the pictures held before reading anything. A failure is held too, as a
// null entry, so a missing file is not read again at each update while its name stays in the art;
// a picture with nothing visible is kept but reported as null.
const SdlTexture* Letterbox::picture(const std::string& name, const Source& source) {
    for (const auto& [held, data] : pictures_)
        if (held == name) return data && data->visible() ? data.get() : nullptr;
    const std::optional<Bytes> bytes = source.read(name);
    Result<std::unique_ptr<SdlTexture>> decoded =
        bytes ? SdlTexture::decode(source.renderer, source.owner, *bytes, false, source.soft)
              : Result<std::unique_ptr<SdlTexture>>(Error("file not found"));
    std::unique_ptr<SdlTexture> kept;
    if (decoded) kept = std::move(decoded).value();
    else if (reported_.insert(name).second) log_problem("image", name, decoded.error().message() + "; painting the bar flat");
    // The vector may move its entries as it grows, but the picture itself stays where it is on the
    // heap, so pointers already given to other bars remain good.
    pictures_.emplace_back(name, std::move(kept));
    const SdlTexture* data = pictures_.back().second.get();
    return data && data->visible() ? data : nullptr;
}

bool Letterbox::update(const Layout& layout, const std::vector<Tint>& veils, const Source& source) {
    const bool changed = !made_ || !(layout == layout_) || art_ != made_art_ || veils != veils_;
    if (!changed) return false;
    // Pictures of another screen's art are let go.
    pictures_.erase(std::remove_if(pictures_.begin(), pictures_.end(),
                                   [this](const auto& p) {
                                       return p.first != art_.top && p.first != art_.bottom && p.first != art_.left &&
                                              p.first != art_.right;
                                   }),
                    pictures_.end());
    layout_ = layout;
    made_art_ = art_;
    veils_ = veils;
    made_ = true;

    const SDL_Rect& a = layout.clip;
    const int right_edge = a.x + a.w, bottom_edge = a.y + a.h;
    // In the order of Side. The side bars take the full height and the top and bottom ones only
    // the clip's width, so the corners belong to the sides and no pixel is veiled twice. A 1000 x
    // 600 output with clip {275, 0, 450, 600} gives empty top and bottom bars, a left one of 275 x
    // 600 and a right one of the same size from x 725.
    const std::array<SDL_Rect, sides> rects = {{{a.x, 0, a.w, a.y},
                                                {a.x, bottom_edge, a.w, layout.height - bottom_edge},
                                                {0, 0, a.x, layout.height},
                                                {right_edge, 0, layout.width - right_edge, layout.height}}};
    bars_.clear();
    for (std::size_t s = 0; s < sides; ++s) {
        Bar& bar = bar_of_[s];
        // Clears the pointer to a picture that may just have been erased; a bar without area then
        // stays without one, and its file is not read.
        bar = Bar{};
        bar.rect = rects[s];
        if (bar.rect.w <= 0 || bar.rect.h <= 0) continue;
        bars_.push_back(bar.rect);
        const std::string& name = name_of(art_, static_cast<Side>(s));
        bar.picture = name.empty() ? nullptr : picture(name, source);
        if (bar.picture) place(bar, static_cast<Side>(s), layout);
    }
    return true;
}

void Letterbox::place(Bar& bar, Side side, const Layout& layout) const {
    const SdlTexture& p = *bar.picture;
    const float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    const float dw = layout.design.width, dh = layout.design.height;
    // The picture is scaled until its side along the edge matches the design's: above a design 768
    // wide, a 1536 x 200 picture reaches 200 * 768 / 1536 = 100 units.
    const bool across = side == top || side == bottom;  // spans the design area's width
    // How far the picture reaches from the edge, and how far the bar does, in design units.
    const float reach = across ? h * dw / w : w * dh / h;
    const float scale = layout.design.width > 0 ? layout.viewport.w / layout.design.width : 1;
    // Two units more than the bar needs, so that the stretched strip runs past its outer edge; the
    // surplus is cut off by the paint's bounds or the clip rectangle. A bar 100 pixels high at
    // scale 0.5 gives 202.
    const float bar_reach = static_cast<float>(across ? bar.rect.h : bar.rect.w) / scale + 2;
    // The rectangle reaching `to` units past the edge, as its bottom-left, bottom-right and
    // top-left corners on the output.
    auto corners = [&](float to, SDL_FPoint out[3]) {
        switch (side) {
            case top: out[0] = to_pixels(layout, 0, dh), out[1] = to_pixels(layout, dw, dh),
                      out[2] = to_pixels(layout, 0, dh + to); break;
            case bottom: out[0] = to_pixels(layout, 0, -to), out[1] = to_pixels(layout, dw, -to),
                         out[2] = to_pixels(layout, 0, 0); break;
            case left: out[0] = to_pixels(layout, -to, 0), out[1] = to_pixels(layout, 0, 0),
                       out[2] = to_pixels(layout, -to, dh); break;
            default: out[0] = to_pixels(layout, dw, 0), out[1] = to_pixels(layout, dw + to, 0),
                     out[2] = to_pixels(layout, dw, dh); break;
        }
    };
    // The picture's outermost row or column: the top row above, the bottom row below, the first
    // column on the left, the last on the right.
    const SDL_Rect outermost = side == top      ? SDL_Rect{0, 0, p.width(), 1}
                               : side == bottom ? SDL_Rect{0, p.height() - 1, p.width(), 1}
                               : side == left   ? SDL_Rect{0, 0, 1, p.height()}
                                                : SDL_Rect{p.width() - 1, 0, 1, p.height()};
    // Fills in both forms of one copy, the paint for software pixels and the source and place for
    // SDL, from the same three corners so that the two agree.
    auto make = [&](float to, const SDL_Rect& part, Paint& paint, SDL_Rect& source, SDL_FRect& place) {
        SDL_FPoint c[3];
        corners(to, c);
        paint.kind = Paint::Kind::sample;
        paint.image = p.soft();
        paint.image_id = p.id();
        paint.bounds = bar.rect;
        // A null image marks a paint that cannot be used; the choice of `covers` below depends on
        // it.
        if (!paint.image || !Sampling::between(c[0], c[1], c[2], float(part.x), float(part.y), float(part.x + part.w),
                                               float(part.y + part.h), paint.sampling))
            paint.image = nullptr;
        source = part;
        place = SDL_FRect{std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::abs(c[1].x - c[0].x),
                          std::abs(c[2].y - c[0].y)};
    };
    // The strip spans the whole bar from the design area's edge, not just the part past the
    // picture, so no gap can open between the two; the picture is drawn over it.
    make(bar_reach, outermost, bar.far, bar.far_source, bar.far_place);
    make(reach, SDL_Rect{0, 0, p.width(), p.height()}, bar.near, bar.near_source, bar.near_place);
    // The margin is taken off again: with 202 from above, a picture reaching 150 units needs the
    // strip, one reaching 200 does not.
    bar.stretched = bar_reach - 2 > reach;
    bar.covers = p.opaque() && bar.near.image && (!bar.stretched || bar.far.image);
}

std::int64_t Letterbox::draw(const PixelTarget& out, const SDL_Rect& area) const {
    std::int64_t drawn = 0;
    for (const Bar& bar : bar_of_) {
        SDL_Rect part{0, 0, 0, 0};
        // Bars without area drop out here as well, since an empty rectangle intersects nothing.
        if (!SDL_IntersectRect(&bar.rect, &area, &part)) continue;
        if (!bar.covers) fill(out, part, part, colour_, false);
        if (bar.picture && bar.far.image && bar.near.image) {
            if (bar.stretched) bar.far.draw(out, part);
            bar.near.draw(out, part);
        }
        for (const Tint& veil : veils_) fill(out, part, part, veil, false);
        // Qualified because the parameter `area` hides the function of that name.
        drawn += sdl::area(part);
    }
    return drawn;
}

std::int64_t Letterbox::draw(SDL_Renderer* renderer) const {
    if (bars_.empty()) return 0;
    // Asked separately from the rectangle, because clipping switched off has to be restored with a
    // null pointer, not with a rectangle.
    const bool clipped = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer, &clip);
    Uint8 r, g, b, alpha;
    SDL_GetRenderDrawColor(renderer, &r, &g, &b, &alpha);
    SDL_BlendMode blend;
    SDL_GetRenderDrawBlendMode(renderer, &blend);

    std::int64_t drawn = 0;
    for (const Bar& bar : bar_of_) {
        if (bar.rect.w <= 0 || bar.rect.h <= 0) continue;
        // Keeps the copies inside the bar, as they may reach further than it does.
        SDL_RenderSetClipRect(renderer, &bar.rect);
        SDL_Texture* texture = bar.picture ? bar.picture->texture() : nullptr;
        if (!texture || !bar.covers) {
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer, colour_.r, colour_.g, colour_.b, 255);
            SDL_RenderFillRect(renderer, &bar.rect);
        }
        if (texture) {
            // An opaque picture is copied without blending, which is much cheaper.
            SDL_SetTextureAlphaMod(texture, 255);
            if (bar.covers) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
            if (bar.stretched) SDL_RenderCopyF(renderer, texture, &bar.far_source, &bar.far_place);
            SDL_RenderCopyF(renderer, texture, &bar.near_source, &bar.near_place);
            // Back to blending, which a later draw relies on when the bar no longer covers and the
            // mode is not set beforehand.
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        }
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        for (const Tint& veil : veils_) {
            SDL_SetRenderDrawColor(renderer, veil.r, veil.g, veil.b, veil.a);
            SDL_RenderFillRect(renderer, &bar.rect);
        }
        drawn += area(bar.rect);
    }
    SDL_SetRenderDrawBlendMode(renderer, blend);
    SDL_SetRenderDrawColor(renderer, r, g, b, alpha);
    SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
    return drawn;
}

void Letterbox::retarget(SDL_Renderer* renderer, const std::shared_ptr<const void>& owner) {
    // Null entries stay, so files that failed are not tried again just because the renderer
    // changed.
    pictures_.erase(std::remove_if(pictures_.begin(), pictures_.end(),
                                   [&](auto& p) { return p.second && !p.second->adopt(renderer, owner); }),
                    pictures_.end());
    // Forces the next update to rebuild the bars even if layout, art and veils are the same.
    made_ = false;
}

std::size_t Letterbox::bytes() const {
    std::size_t held = 0;
    for (const auto& p : pictures_)
        if (p.second) held += p.second->bytes();
    return held;
}

}  // namespace tiara::sdl
