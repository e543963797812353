#include "engine/render/soft/soft_renderer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/log.h"
#include "engine/render/soft/frame_damage.h"
#include "engine/render/soft/soft_texture.h"
#include "engine/textures/texture.h"
#include "engine/textures/texture_cache.h"

namespace tiara::soft {
namespace {

// Particles turn in steps of 1/64 of a turn.
constexpr int turn_steps = 64;
// What the design area shows where no image covers it.
constexpr Tint clear_colour{0, 0, 0, 255};

// The output pixels whose centres a shape with these corners can cover, within `clip`; empty
// when there are none. The bounds are cut to the clip before they become whole numbers: the
// corners of a particle far larger than the output (a file's huge sizes) lie beyond any int.
PixelRect pixels_under(const Vec2* corners, int count, const PixelRect& clip) {
    float min_x = corners[0].x, max_x = corners[0].x, min_y = corners[0].y, max_y = corners[0].y;
    for (int i = 0; i < count; ++i) {
        if (!std::isfinite(corners[i].x) || !std::isfinite(corners[i].y)) return PixelRect{};
        min_x = std::min(min_x, corners[i].x), max_x = std::max(max_x, corners[i].x);
        min_y = std::min(min_y, corners[i].y), max_y = std::max(max_y, corners[i].y);
    }
    const float left = std::max(std::floor(min_x), static_cast<float>(clip.x));
    const float top = std::max(std::floor(min_y), static_cast<float>(clip.y));
    const float right = std::min(std::ceil(max_x), static_cast<float>(clip.x + clip.w));
    const float bottom = std::min(std::ceil(max_y), static_cast<float>(clip.y + clip.h));
    if (left >= right || top >= bottom) return PixelRect{};
    return PixelRect{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                     static_cast<int>(bottom - top)};
}

}  // namespace

bool SoftRenderer::Output::operator==(const Output& o) const {
    return viewport == o.viewport && pixels == o.pixels && pitch == o.pitch && width == o.width && height == o.height;
}

SoftRenderer::SoftRenderer(Tint bars) : letterbox_(bars) {}

void SoftRenderer::draw(const RecordedFrame& frame, TextureCache& textures, Size design, Rect viewport,
                        const PixelTarget& out) {
    cache_ = &textures;
    mapping_ = OutputMapping(design, viewport);
    stats_ = RenderStats{};
    cache_->begin_frame();

    const PixelRect output{0, 0, out.width, out.height};
    const Output now{viewport, out.pixels, out.pitch, out.width, out.height};
    const bool same_output = drawn_ && !invalidated_ && now == last_output_;
    std::vector<PixelRect> drawn_over;
    std::swap(drawn_over, drawn_over_);
    invalidated_ = false;

    paints_.clear();
    veils_.clear();
    frame.replay(*this);
    const auto read = [this](const std::string& name) { return cache_->read_file(name); };
    // The bars keep what they show until that changes.
    if (letterbox_.update(mapping_, out.width, out.height, veils_, read))
        for (const Letterbox::Bar& bar : letterbox_.bars()) drawn_over.push_back(bar.rect);
    if (same_output) {
        damage_ = frame_damage(last_paints_, paints_, output);
        if (!drawn_over.empty()) {
            for (const PixelRect& r : drawn_over)
                if (PixelRect on; intersect(r, output, on)) damage_.push_back(on);
            damage_ = merge_damage(std::move(damage_), output);
        }
    } else {
        damage_ = {output};
    }
    composite(out, same_output ? last_paints_ : std::vector<Paint>{});
    std::swap(paints_, last_paints_);
    last_output_ = now;
    drawn_ = true;
}

void SoftRenderer::composite(const PixelTarget& out, const std::vector<Paint>& before) {
    if (damage_.empty()) return;
    const std::vector<Paint>& paints = paints_;
    const PixelRect& clip = mapping_.clip();
    // The paints the backdrop shows are copied from it; what they hide is of no account.
    std::int64_t mended = 0;
    for (const PixelRect& r : damage_) mended += area(r);
    stats_.pixels = mended;
    const std::size_t below = backdrop_.update(before, paints, mended, clip, out.width, out.height, clear_colour);
    stats_.backdrop = static_cast<int>(below);
    covers_.clear();
    std::vector<PixelRect> rects;
    for (std::size_t i = below; i < paints.size(); ++i) {
        rects.clear();
        paints[i].covers(rects);
        for (const PixelRect& r : rects) covers_.push_back({r, i});
    }
    for (const PixelRect& damaged : damage_) {
        PixelRect area;
        const bool inside = intersect(damaged, clip, area);
        if (!inside || area != damaged) stats_.bar_pixels += letterbox_.draw(out, damaged);
        if (!inside) continue;
        for (const CoverPiece& piece : split_by_covers(covers_, area)) {
            if (piece.cleared && below > 0) backdrop_.copy(out, piece.area);
            else if (piece.cleared) fill(out, piece.area, piece.area, clear_colour, false);
            for (std::size_t i = piece.cleared ? below : piece.first; i < paints.size(); ++i)
                if (overlaps(paints[i].bounds, piece.area)) paints[i].draw(out, piece.area);
        }
    }
}

const SoftTexture* SoftRenderer::prepare(const Texture& texture, bool trim) {
    const auto* data = dynamic_cast<const SoftTexture*>(texture.renderer_data());
    // Particles need the whole image: a trimmed decode is replaced by an untrimmed one.
    if (data && (trim || !data->trimmed())) {
        cache_->drawn(texture);
        return data;
    }
    // What another renderer decoded, or this one trimmed, is decoded again; a failure or libpng's
    // warnings were reported the first time.
    const Texture::RendererData* before = texture.renderer_data();
    const Result<Bytes> bytes = cache_->read_file(texture.name());
    Result<std::unique_ptr<SoftTexture>> decoded = bytes ? SoftTexture::decode(*bytes, trim) : bytes.error();
    if (!decoded && !(before && before->failed()))
        log_problem("image", texture.name(), decoded.error().message() + "; drawing a placeholder");
    else if (decoded && !before && !(*decoded)->warnings().empty())
        log_problem("image", texture.name(), "libpng warns: " + (*decoded)->warnings());
    std::unique_ptr<SoftTexture> kept = decoded ? std::move(decoded).value() : SoftTexture::failed_image();
    data = kept.get();
    cache_->attach(texture, std::move(kept));
    return data;
}

void SoftRenderer::draw_quad(const Quad& q) {
    ++stats_.quads;
    std::optional<Placement> placed;
    const SoftTexture* data = nullptr;
    // Whole quads off the output (parked nodes) are skipped before their image is decoded.
    if (q.texture && q.opacity != 0 && !mapping_.misses(q.corners)) {
        data = q.texture->placeholder() ? nullptr : prepare(*q.texture, true);
        if (data && data->failed()) data = nullptr;
        const KeptImage kept = data ? KeptImage{data->width(), data->height(), data->trim()} : KeptImage{};
        // A fully transparent image draws nothing.
        if (!data || data->image()) placed = place_quad(q, mapping_, data ? &kept : nullptr, SoftImage::checker_cells);
    }
    if (!placed) {
        ++stats_.culled;
        return;
    }
    const Placement& pl = *placed;
    if (data && data->image()->single_colour()) {
        const std::uint32_t c = data->image()->row(0)[0];
        const Tint colour{std::uint8_t(c >> 16), std::uint8_t(c >> 8), std::uint8_t(c), std::uint8_t(c >> 24)};
        if (const std::optional<Tint> veil = veil_of(pl, mapping_.clip(), colour, q.opacity)) veils_.push_back(*veil);
    }
    Paint p;
    p.image = data ? data->image() : &checker_;
    p.image_id = data ? data->id() : 0;
    const std::optional<PixelRect> unscaled =
        pl.axis_aligned && !pl.flip_x && !pl.flip_y ? unscaled_destination(pl.source, pl.destination) : std::nullopt;
    if (unscaled) {
        p.kind = Paint::Kind::copy;
        p.source = pl.source;
        p.x = unscaled->x;
        p.y = unscaled->y;
        p.opacity = q.opacity;
        intersect(*unscaled, mapping_.clip(), p.bounds);
    } else {
        p.kind = Paint::Kind::sample;
        p.tint.a = q.opacity;
        Vec2 c[4] = {pl.corners[0], pl.corners[1], pl.corners[2], pl.corners[3]};
        // An upright image lands on whole pixels, as SDL's own copies do: one whose scale creeps
        // by less than a pixel a frame then shows the same picture until it has grown a pixel.
        if (pl.axis_aligned)
            for (Vec2& corner : c) corner = {std::round(corner.x), std::round(corner.y)};
        if (!Sampling::between(c[0], c[1], c[3], pl.tx0, pl.ty0, pl.tx1, pl.ty1, p.sampling)) return;
        p.bounds = pixels_under(c, 4, mapping_.clip());
    }
    if (p.bounds.empty()) {
        ++stats_.culled;
        return;
    }
    paints_.push_back(p);
}

void SoftRenderer::draw_particles(const Texture* texture, const ParticleSprite* particles, std::size_t count,
                                  bool additive) {
    const SoftImage* image = nullptr;
    std::uint64_t image_id = 0;
    if (texture) {
        const SoftTexture* data = texture->placeholder() ? nullptr : prepare(*texture, false);
        image = data ? data->image() : nullptr;
        if (image) image_id = data->id();
        else if (data && !data->failed()) return;  // fully transparent image
        else image = &checker_;
    }
    const float step = 2 * pi / turn_steps;
    for (std::size_t i = 0; i < count; ++i) {
        const ParticleSprite& particle = particles[i];
        if (particle.color.a == 0) continue;
        // Drawn at a whole-pixel centre and size, turned by a whole number of turn steps: a
        // particle drifting slowly shows the same picture for several frames. The turn is the
        // bottom edge's on the output, whose y runs down.
        const Vec2 centre = mapping_.to_pixels(particle.centre);
        const float cx = std::round(centre.x), cy = std::round(centre.y);
        const float side = std::round(particle.size * mapping_.scale());
        const float rad = -particle.rotation * pi / 180.0f;
        const float turn = std::round(std::atan2(-std::sin(rad), std::cos(rad)) / step) * step;
        const float ax = std::cos(turn) * side / 2, ay = std::sin(turn) * side / 2;  // half the bottom edge
        const Vec2 square[4] = {{cx - ax + ay, cy - ay - ax}, {cx + ax + ay, cy + ay - ax},
                                {cx + ax - ay, cy + ay + ax}, {cx - ax - ay, cy - ay + ax}};
        Paint p;
        p.image = image;
        p.image_id = image_id;
        p.tint = Tint{particle.color.r, particle.color.g, particle.color.b, particle.color.a};
        p.additive = additive;
        p.bounds = pixels_under(square, 4, mapping_.clip());
        if (p.bounds.empty()) continue;
        if (image) {
            p.kind = Paint::Kind::sample;
            const float w = float(image->width()), h = float(image->height());
            if (!Sampling::between(square[0], square[1], square[3], 0, 0, w, h, p.sampling)) continue;
            // Only the part of the image that is not transparent is read, and only the pixels that
            // can show it are drawn and count as changed: its pixels all stay as the whole
            // square gives them.
            const PixelRect& seen = image->visible();
            if (seen.w < image->width() || seen.h < image->height()) {
                p.sampling.u_min = std::int64_t{seen.x} << 16, p.sampling.u_max = std::int64_t{seen.x + seen.w} << 16;
                p.sampling.v_min = std::int64_t{seen.y} << 16, p.sampling.v_max = std::int64_t{seen.y + seen.h} << 16;
                // Along the bottom edge the image's x, up the left edge its y from the bottom.
                const Vec2 o = square[0], ex{square[1].x - o.x, square[1].y - o.y}, ey{square[3].x - o.x, square[3].y - o.y};
                const float s0 = float(seen.x) / w, s1 = float(seen.x + seen.w) / w;
                const float t0 = (h - float(seen.y + seen.h)) / h, t1 = (h - float(seen.y)) / h;
                auto at = [&](float s, float t) { return Vec2{o.x + ex.x * s + ey.x * t, o.y + ex.y * s + ey.y * t}; };
                const Vec2 part[4] = {at(s0, t0), at(s1, t0), at(s1, t1), at(s0, t1)};
                p.bounds = pixels_under(part, 4, p.bounds);
                if (p.bounds.empty()) continue;
            }
        } else {
            p.kind = Paint::Kind::fill;  // untextured: the square's upright bounds, flat
        }
        ++stats_.particles;
        paints_.push_back(p);
    }
}

}  // namespace tiara::soft
