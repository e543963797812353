/*
 * Works out the bars left around the design area and paints them. `update` comes first: when its
 * inputs differ from the last ones it drops unused pictures, cuts the output into bar rectangles,
 * takes each bar's picture from the cache or decodes it, and has `place` set up two paints for it.
 * `draw` then only replays those paints, with flat colour beneath where needed and the veils on
 * top. The bars hold plain pointers to the cached pictures, so the two have to change together.
 */
#include "engine/render/soft/letterbox.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/soft/soft_texture.h"

namespace tiara::soft {
namespace {

// The values index `rects` in `update`, so both keep this order.
enum Side { top, bottom, left, right };
constexpr Side sides[] = {top, bottom, left, right};

const std::string& name_of(const EdgeArt& art, Side side) {
    switch (side) {
        case top: return art.top;
        case bottom: return art.bottom;
        case left: return art.left;
        default: return art.right;
    }
}

bool same_mapping(const OutputMapping& a, const OutputMapping& b) {
    return a.design() == b.design() && a.viewport() == b.viewport();
}

// Places `picture` on `bar` past edge `side` of the design area.
void place(Letterbox::Bar& bar, Side side, const SoftTexture& picture, const OutputMapping& mapping) {
    const SoftImage& image = *picture.image();
    const float w = static_cast<float>(image.width()), h = static_cast<float>(image.height());
    const float dw = mapping.design().width, dh = mapping.design().height;
    // A top picture of 500 x 200 over a design 1000 wide is scaled by 2 and reaches 400 units;
    // left and right pictures scale by height instead.
    const bool across = side == top || side == bottom;  // spans the design area's width
    // How far the picture reaches from the edge, and how far the bar does, in design units.
    const float reach = across ? h * dw / w : w * dh / h;
    // Dividing by the scale turns output pixels into design units: a bar 300 pixels high at scale
    // 1.5 reaches 200.
    const float bar_reach = static_cast<float>(across ? bar.rect.h : bar.rect.w) / mapping.scale();
    // The rectangle reaching `to` units past the edge, as its bottom-left, bottom-right and
    // top-left corners on the output.
    auto corners = [&](float to, Vec2 out[3]) {
        // Design y grows upwards, so the top edge lies at `dh` and the bottom one at 0. The
        // picture's inner edge stays on the design area's edge whatever `to` is.
        switch (side) {
            case top: out[0] = mapping.to_pixels({0, dh}), out[1] = mapping.to_pixels({dw, dh}),
                      out[2] = mapping.to_pixels({0, dh + to}); break;
            case bottom: out[0] = mapping.to_pixels({0, -to}), out[1] = mapping.to_pixels({dw, -to}),
                         out[2] = mapping.to_pixels({0, 0}); break;
            case left: out[0] = mapping.to_pixels({-to, 0}), out[1] = mapping.to_pixels({0, 0}),
                       out[2] = mapping.to_pixels({-to, dh}); break;
            default: out[0] = mapping.to_pixels({dw, 0}), out[1] = mapping.to_pixels({dw + to, 0}),
                     out[2] = mapping.to_pixels({dw, dh}); break;
        }
    };
    // The picture's outermost row or column: the top row above, the bottom row below, the first
    // column on the left, the last on the right.
    const PixelRect outermost = side == top      ? PixelRect{0, 0, image.width(), 1}
                                : side == bottom ? PixelRect{0, image.height() - 1, image.width(), 1}
                                : side == left   ? PixelRect{0, 0, 1, image.height()}
                                                 : PixelRect{image.width() - 1, 0, 1, image.height()};
    bool made = true;
    auto make = [&](float to, const PixelRect& part, Paint& paint, PixelRect& source, Rect& landing) {
        Vec2 c[3];
        corners(to, c);
        paint.kind = Paint::Kind::sample;
        paint.image = &image;
        paint.image_id = picture.id();
        // Bounds are the whole bar for both paints; the sampling stops at the picture's end, which
        // leaves the pixels beyond it to `far`.
        paint.bounds = bar.rect;
        // `between` stands before `&& made` so that it runs for both paints and a failure of
        // either is kept.
        made = Sampling::between(c[0], c[1], c[2], float(part.x), float(part.y), float(part.x + part.w),
                                 float(part.y + part.h), paint.sampling) && made;
        source = part;
        landing = Rect{std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::abs(c[1].x - c[0].x),
                       std::abs(c[2].y - c[0].y)};
    };
    // Past the edge by a little more than the bar, so that no pixel centre of it is missed.
    make(bar_reach + 2, outermost, bar.far, bar.far_source, bar.far_place);
    make(reach, PixelRect{0, 0, image.width(), image.height()}, bar.near, bar.near_source, bar.near_place);
    // Here `picture` is still null, so `draw` paints the bar flat and ignores both paints.
    if (!made) return;
    bar.picture = &image;
    bar.picture_id = picture.id();
    bar.stretched = bar_reach > reach;
    bar.covers = image.opaque();
}

}  // namespace

std::optional<Tint> veil_of(const Placement& placed, const PixelRect& clip, Tint colour, std::uint8_t opacity) {
    if (!placed.axis_aligned) return std::nullopt;
    const Rect& d = placed.destination;
    const float x0 = float(clip.x), y0 = float(clip.y), x1 = float(clip.x + clip.w), y1 = float(clip.y + clip.h);
    // Each side may fall short by up to half a pixel: with the clip starting at x = 100, a quad
    // starting at 100.5 still counts, one at 100.6 does not.
    if (d.x > x0 + 0.5f || d.y > y0 + 0.5f || d.x + d.width < x1 - 0.5f || d.y + d.height < y1 - 0.5f) return std::nullopt;
    // Rounds to nearest: alpha 128 at opacity 128 gives (16384 + 127) / 255 = 64. A product that
    // rounds to 0 is no veil at all.
    colour.a = static_cast<std::uint8_t>((colour.a * opacity + 127) / 255);
    if (colour.a == 0) return std::nullopt;
    return colour;
}

// Failures are cached as null entries, so a file that cannot be had is not read again while its
// name stays in the art; `reported_` outlasts the entry and keeps the message to one per name. The
// `unique_ptr` keeps the returned pointer valid when the vector grows.
const SoftTexture* Letterbox::picture(const std::string& name, const FileReader& read) {
    for (const auto& [held, data] : pictures_)
        if (held == name) return data && data->image() ? data.get() : nullptr;
    const Result<Bytes> bytes = read(name);
    Result<std::unique_ptr<SoftTexture>> decoded = bytes ? SoftTexture::decode(*bytes, false) : bytes.error();
    std::unique_ptr<SoftTexture> kept;
    if (decoded) kept = std::move(decoded).value();
    else if (reported_.insert(name).second) log_problem("image", name, decoded.error().message() + "; painting the bar flat");
    pictures_.emplace_back(name, std::move(kept));
    const SoftTexture* data = pictures_.back().second.get();
    return data && data->image() ? data : nullptr;
}

bool Letterbox::update(const OutputMapping& mapping, int width, int height, const std::vector<Tint>& veils,
                       const FileReader& read) {
    // `made_` lets the first call through even when the inputs equal the defaults. A change of
    // veils alone remakes the bars from the cached pictures.
    const bool changed = !made_ || !same_mapping(mapping, mapping_) || width != width_ || height != height_ ||
                         art_ != made_art_ || veils != veils_;
    if (!changed) return false;
    // Pictures of another screen's art are let go.
    pictures_.erase(std::remove_if(pictures_.begin(), pictures_.end(),
                                   [this](const auto& p) {
                                       return p.first != art_.top && p.first != art_.bottom && p.first != art_.left &&
                                              p.first != art_.right;
                                   }),
                    pictures_.end());
    mapping_ = mapping;
    width_ = width;
    height_ = height;
    made_art_ = art_;
    veils_ = veils;
    made_ = true;

    const PixelRect& a = mapping.clip();
    const int right_edge = a.x + a.w, bottom_edge = a.y + a.h;
    // Left and right take the full height, top and bottom only the clip's width, so no two bars
    // overlap. On 1920 x 1080 with the clip {240, 0, 1440, 1080}, left is {0, 0, 240, 1080}, right
    // {1680, 0, 240, 1080}, and the other two have no height and are skipped.
    const PixelRect rects[] = {{a.x, 0, a.w, a.y},
                               {a.x, bottom_edge, a.w, height - bottom_edge},
                               {0, 0, a.x, height},
                               {right_edge, 0, width - right_edge, height}};
    bars_.clear();
    for (const Side side : sides) {
        Bar bar;
        bar.rect = rects[side];
        if (bar.rect.empty()) continue;
        const std::string& name = name_of(art_, side);
        if (const SoftTexture* p = name.empty() ? nullptr : picture(name, read)) place(bar, side, *p, mapping);
        bars_.push_back(bar);
    }
    return true;
}

std::int64_t Letterbox::draw(const PixelTarget& out, const PixelRect& area) const {
    std::int64_t drawn = 0;
    for (const Bar& bar : bars_) {
        PixelRect part;
        if (!intersect(bar.rect, area, part)) continue;
        // The veils blend with what lies beneath, so the base is painted afresh first; otherwise
        // each redraw would darken the bar further.
        if (!bar.picture || !bar.covers) fill(out, part, part, colour_, false);
        if (bar.picture) {
            // `far` also runs under the picture's place, so `near` has to follow it.
            if (bar.stretched) bar.far.draw(out, part);
            bar.near.draw(out, part);
        }
        for (const Tint& veil : veils_) fill(out, part, part, veil, false);
        drawn += soft::area(part);
    }
    return drawn;
}

std::size_t Letterbox::bytes() const {
    std::size_t held = 0;
    for (const auto& p : pictures_)
        if (p.second) held += p.second->bytes();
    return held;
}

}  // namespace tiara::soft
