#include "engine/backends/sdl/sdl_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/soft/cover_split.h"
#include "engine/render/soft/frame_damage.h"
#include "engine/render/soft/rect_area.h"
#include "engine/backends/sdl/sdl_texture.h"
#include "engine/core/log.h"
#include "engine/runtime/director.h"
#include "engine/textures/texture.h"
#include "engine/textures/texture_cache.h"

namespace tiara::sdl {
namespace {

constexpr float axis_epsilon = 0.01f;
constexpr int checker_cells = 8;
// Particles in software turn in steps of 1/64 of a turn.
constexpr int turn_steps = 64;
// What the design area shows where no image covers it.
constexpr Tint clear_colour{0, 0, 0, 255};

bool near(float a, float b) { return std::fabs(a - b) < axis_epsilon; }

// The output pixels whose centres a shape with these corners can cover, within `clip`; empty
// when there are none. The bounds are cut to the clip before they become whole numbers: the
// corners of a particle far larger than the output (a file's huge sizes) lie beyond any int.
SDL_Rect pixels_under(const SDL_FPoint* corners, int count, const SDL_Rect& clip) {
    float min_x = corners[0].x, max_x = corners[0].x, min_y = corners[0].y, max_y = corners[0].y;
    for (int i = 0; i < count; ++i) {
        if (!std::isfinite(corners[i].x) || !std::isfinite(corners[i].y)) return SDL_Rect{0, 0, 0, 0};
        min_x = std::min(min_x, corners[i].x), max_x = std::max(max_x, corners[i].x);
        min_y = std::min(min_y, corners[i].y), max_y = std::max(max_y, corners[i].y);
    }
    const float left = std::max(std::floor(min_x), static_cast<float>(clip.x));
    const float top = std::max(std::floor(min_y), static_cast<float>(clip.y));
    const float right = std::min(std::ceil(max_x), static_cast<float>(clip.x + clip.w));
    const float bottom = std::min(std::ceil(max_y), static_cast<float>(clip.y + clip.h));
    if (left >= right || top >= bottom) return SDL_Rect{0, 0, 0, 0};
    return SDL_Rect{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                    static_cast<int>(bottom - top)};
}

SoftImage checker_pattern() {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < checker_cells; ++y)
        for (int x = 0; x < checker_cells; ++x) pixels.push_back((x + y) % 2 == 0 ? 0xFFFF00FFu : 0xFF000000u);
    return SoftImage::from_pixels(checker_cells, checker_cells, std::move(pixels));
}

}  // namespace

// Hands a recorded frame's draws to the renderer's painting.
struct SdlRenderer::Painter : RenderTarget {
    Painter(SdlRenderer& r, std::vector<Paint>& p) : renderer(r), paints(p) {}
    void draw_quad(const Quad& quad) override { ok = renderer.paint_quad(quad, paints) && ok; }
    void draw_triangles(const Texture* texture, const ParticleVertex* vertices, std::size_t count,
                        bool additive) override {
        ok = renderer.paint_triangles(texture, vertices, count, additive, paints) && ok;
    }
    SdlRenderer& renderer;
    std::vector<Paint>& paints;
    bool ok = true;
};

bool SdlRenderer::Output::operator==(const Output& o) const {
    return viewport.x == o.viewport.x && viewport.y == o.viewport.y && viewport.w == o.viewport.w &&
           viewport.h == o.viewport.h && target == o.target && width == o.width && height == o.height;
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, Tint bars)
    : renderer_(renderer), token_(std::make_shared<int>(0)), checker_image_(checker_pattern()), letterbox_(bars) {
    SDL_RendererInfo info;
    accelerated_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED);
}

// Textures still attached to engine Textures see the token expire; the SDL renderer itself
// belongs to whoever made it.
SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::retarget(SDL_Renderer* renderer) {
    // Textures made through the old renderer went with it.
    static_cast<void>(checker_.release());
    token_ = std::make_shared<int>(0);
    renderer_ = renderer;
    SDL_RendererInfo info;
    accelerated_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED);
    letterbox_.retarget(renderer, token_);
    invalidate();
}

void SdlRenderer::begin(TextureCache& textures, Size design, SDL_FRect viewport) {
    cache_ = &textures;
    design_ = design;
    viewport_ = viewport;
    scale_ = design.width > 0 ? viewport.w / design.width : 1;
    clip_ = SDL_Rect{static_cast<int>(std::lround(viewport.x)), static_cast<int>(std::lround(viewport.y)),
                     static_cast<int>(std::lround(viewport.w)), static_cast<int>(std::lround(viewport.h))};
    stats_ = Stats{};
}

void SdlRenderer::draw_scene(Director& director, SDL_FRect viewport, SDL_Surface* target) {
    const View* view = director.view();
    begin(director.textures(), view ? view->visible_size() : View::default_frame, viewport);
    cache_->begin_frame();
    frame_.clear();
    veils_.clear();
    director.draw(frame_);

    SDL_Rect output{0, 0, 0, 0};
    float scale_x = 0, scale_y = 0;
    SDL_RenderGetScale(renderer_, &scale_x, &scale_y);
    SDL_GetRendererOutputSize(renderer_, &output.w, &output.h);
    const Output now{viewport, target, output.w, output.h};
    const bool same_output = drawn_ && !invalidated_ && now == last_output_;
    const bool was_composited = composited_;
    std::vector<SDL_Rect> drawn_over;
    std::swap(drawn_over, drawn_over_);
    invalidated_ = false;
    damage_.clear();

    // Compositing writes the surface's pixels as SDL's own software renderer would lay them out:
    // only for that renderer, drawing at its own scale onto that very surface.
    PixelTarget out;
    if (target && !accelerated_ && scale_x == 1 && scale_y == 1 && target->w == output.w && target->h == output.h)
        out = PixelTarget::of(*target);
    paints_.clear();
    composited_ = out.pixels && make_paints(paints_);
    if (composited_) {
        const bool bars_changed = update_letterbox(output.w, output.h);
        if (same_output && was_composited) {
            damage_ = frame_damage(last_paints_, paints_, output);
            // The bars keep what they show until that changes.
            if (bars_changed) drawn_over.insert(drawn_over.end(), letterbox_.bars().begin(), letterbox_.bars().end());
            if (!drawn_over.empty()) {
                for (const SDL_Rect& r : drawn_over)
                    if (SDL_Rect on{0, 0, 0, 0}; SDL_IntersectRect(&r, &output, &on)) damage_.push_back(on);
                damage_ = merge_damage(std::move(damage_), output);
            }
        } else {
            damage_ = {output};
        }
        composite(out, paints_, same_output && was_composited ? last_paints_ : std::vector<Paint>{});
        std::swap(paints_, last_paints_);
    } else if (!same_output || was_composited || !drawn_over.empty() || frame_ != last_frame_ ||
               letterbox_.art() != letterbox_.made_art()) {
        draw_through_sdl(output.w, output.h);
        damage_ = {output};
    }
    std::swap(frame_, last_frame_);
    last_output_ = now;
    drawn_ = true;
}

bool SdlRenderer::update_letterbox(int width, int height) {
    Letterbox::Source source;
    source.renderer = renderer_;
    source.owner = token_;
    source.soft = !accelerated_;
    source.read = [this](const std::string& name) { return cache_->read_file(name); };
    return letterbox_.update(Letterbox::Layout{viewport_, clip_, design_, width, height}, veils_, source);
}

void SdlRenderer::draw_through_sdl(int width, int height) {
    stats_ = Stats{};
    // SDL_RenderClear ignores the clip rectangle: the bars are cleared too.
    SDL_SetRenderDrawColor(renderer_, clear_colour.r, clear_colour.g, clear_colour.b, clear_colour.a);
    SDL_RenderClear(renderer_);
    SDL_RenderSetClipRect(renderer_, &clip_);
    frame_.replay(*this);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // The bars once the frame has told its veils.
    update_letterbox(width, height);
    stats_.bar_pixels = letterbox_.draw(renderer_);
}

bool SdlRenderer::make_paints(std::vector<Paint>& paints) {
    Painter painter(*this, paints);
    frame_.replay(painter);
    return painter.ok;
}

void SdlRenderer::composite(const PixelTarget& out, const std::vector<Paint>& paints, const std::vector<Paint>& before) {
    if (damage_.empty()) return;
    // The paints the backdrop shows are copied from it; what they hide is of no account.
    std::int64_t mended = 0;
    for (const SDL_Rect& r : damage_) mended += area(r);
    stats_.pixels = mended;
    const std::size_t below = backdrop_.update(before, paints, mended, clip_, out.width, out.height, clear_colour);
    stats_.backdrop = static_cast<int>(below);
    covers_.clear();
    std::vector<SDL_Rect> rects;
    for (std::size_t i = below; i < paints.size(); ++i) {
        rects.clear();
        paints[i].covers(rects);
        for (const SDL_Rect& r : rects) covers_.push_back({r, i});
    }
    for (const SDL_Rect& damaged : damage_) {
        SDL_Rect area{0, 0, 0, 0};
        const bool inside = SDL_IntersectRect(&damaged, &clip_, &area);
        if (!inside || !SDL_RectEquals(&area, &damaged)) stats_.bar_pixels += letterbox_.draw(out, damaged);
        if (!inside) continue;
        for (const CoverPiece& piece : split_by_covers(covers_, area)) {
            if (piece.cleared && below > 0) backdrop_.copy(out, piece.area);
            else if (piece.cleared) fill(out, piece.area, piece.area, clear_colour, false);
            for (std::size_t i = piece.cleared ? below : piece.first; i < paints.size(); ++i)
                if (SDL_HasIntersection(&paints[i].bounds, &piece.area)) paints[i].draw(out, piece.area);
        }
    }
}

bool SdlRenderer::paint_quad(const Quad& q, std::vector<Paint>& paints) {
    ++stats_.quads;
    const std::optional<Placement> placed = place(q, Use::paint);
    if (!placed) {
        ++stats_.culled;
        return true;
    }
    const Placement& pl = *placed;
    note_veil(pl, q.opacity);
    Paint p;
    p.image = pl.data ? pl.data->soft() : &checker_image_;
    if (!p.image) return false;
    p.image_id = pl.data ? pl.data->id() : 0;
    const std::optional<SDL_Rect> unscaled =
        pl.axis_aligned && pl.flip == SDL_FLIP_NONE ? unscaled_destination(pl.src, pl.dst) : std::nullopt;
    if (unscaled) {
        p.kind = Paint::Kind::copy;
        p.source = pl.src;
        p.x = unscaled->x;
        p.y = unscaled->y;
        p.opacity = q.opacity;
        SDL_IntersectRect(&*unscaled, &clip_, &p.bounds);
    } else {
        p.kind = Paint::Kind::sample;
        p.tint.a = q.opacity;
        SDL_FPoint c[4] = {pl.corners[0], pl.corners[1], pl.corners[2], pl.corners[3]};
        // An upright image lands on whole pixels, as SDL's own copies do: one whose scale creeps
        // by less than a pixel a frame then shows the same picture until it has grown a pixel.
        if (pl.axis_aligned)
            for (SDL_FPoint& corner : c) corner = {std::round(corner.x), std::round(corner.y)};
        if (!Sampling::between(c[0], c[1], c[3], pl.tx0, pl.ty0, pl.tx1, pl.ty1, p.sampling)) return true;
        p.bounds = pixels_under(c, 4, clip_);
    }
    if (p.bounds.w <= 0 || p.bounds.h <= 0) {
        ++stats_.culled;
        return true;
    }
    paints.push_back(p);
    return true;
}

bool SdlRenderer::paint_triangles(const Texture* texture, const ParticleVertex* v, std::size_t count, bool additive,
                                  std::vector<Paint>& paints) {
    const SoftImage* image = nullptr;
    std::uint64_t image_id = 0;
    if (texture) {
        const SdlTexture* data = texture->placeholder() ? nullptr : prepare(*texture, false, Use::paint);
        image = data ? data->soft() : nullptr;
        if (image) image_id = data->id();
        else if (data && !data->failed()) return true;  // fully transparent image
        else image = &checker_image_;
    }
    // Particles come as squares of two triangles each: bl, br, tr, bl, tr, tl, showing the whole
    // image in one colour. Other triangles go through SDL.
    if (count % 6 != 0) return false;
    for (std::size_t i = 0; i < count; i += 6) {
        const ParticleVertex &bl = v[i], &br = v[i + 1], &tr = v[i + 2], &tl = v[i + 5];
        const bool square_layout = v[i + 3].position == bl.position && v[i + 4].position == tr.position &&
                                   bl.u == 0 && bl.v == 0 && br.u == 1 && br.v == 0 && tl.u == 0 && tl.v == 1;
        if (!square_layout) return false;
        if (bl.color.a == 0) continue;
        const SDL_FPoint corners[4] = {to_pixels(bl.position), to_pixels(br.position), to_pixels(tr.position),
                                       to_pixels(tl.position)};
        // Drawn at a whole-pixel centre and size, turned by a whole number of turn steps: a
        // particle drifting slowly shows the same picture for several frames.
        const float cx = std::round((corners[0].x + corners[2].x) / 2), cy = std::round((corners[0].y + corners[2].y) / 2);
        const float side = std::round(std::hypot(corners[1].x - corners[0].x, corners[1].y - corners[0].y));
        const float step = 2 * float(M_PI) / turn_steps;
        const float turn = std::round(std::atan2(corners[1].y - corners[0].y, corners[1].x - corners[0].x) / step) * step;
        const float ax = std::cos(turn) * side / 2, ay = std::sin(turn) * side / 2;  // half the bottom edge
        const SDL_FPoint square[4] = {{cx - ax + ay, cy - ay - ax}, {cx + ax + ay, cy + ay - ax},
                                      {cx + ax - ay, cy + ay + ax}, {cx - ax - ay, cy - ay + ax}};
        Paint p;
        p.image = image;
        p.image_id = image_id;
        p.tint = Tint{bl.color.r, bl.color.g, bl.color.b, bl.color.a};
        p.additive = additive;
        p.bounds = pixels_under(square, 4, clip_);
        if (p.bounds.w <= 0 || p.bounds.h <= 0) continue;
        if (image) {
            p.kind = Paint::Kind::sample;
            const float w = float(image->width()), h = float(image->height());
            if (!Sampling::between(square[0], square[1], square[3], 0, 0, w, h, p.sampling)) continue;
            // Only the part of the image that is not transparent is read, and only the pixels that
            // can show it are drawn and count as changed: its pixels all stay as the whole
            // square gives them.
            const SDL_Rect& seen = image->visible();
            if (seen.w < image->width() || seen.h < image->height()) {
                p.sampling.u_min = std::int64_t{seen.x} << 16, p.sampling.u_max = std::int64_t{seen.x + seen.w} << 16;
                p.sampling.v_min = std::int64_t{seen.y} << 16, p.sampling.v_max = std::int64_t{seen.y + seen.h} << 16;
                // Along the bottom edge the image's x, up the left edge its y from the bottom.
                const SDL_FPoint o = square[0], ex{square[1].x - o.x, square[1].y - o.y}, ey{square[3].x - o.x, square[3].y - o.y};
                const float s0 = float(seen.x) / w, s1 = float(seen.x + seen.w) / w;
                const float t0 = (h - float(seen.y + seen.h)) / h, t1 = (h - float(seen.y)) / h;
                auto at = [&](float s, float t) { return SDL_FPoint{o.x + ex.x * s + ey.x * t, o.y + ex.y * s + ey.y * t}; };
                const SDL_FPoint part[4] = {at(s0, t0), at(s1, t0), at(s1, t1), at(s0, t1)};
                p.bounds = pixels_under(part, 4, p.bounds);
                if (p.bounds.w <= 0 || p.bounds.h <= 0) continue;
            }
        } else {
            p.kind = Paint::Kind::fill;  // untextured: the square's upright bounds, flat
        }
        stats_.triangles += 2;
        paints.push_back(p);
    }
    return true;
}

bool SdlRenderer::outside_viewport(const Vec2 (&corners)[4]) const {
    float min_x = 1e30f, min_y = 1e30f, max_x = -1e30f, max_y = -1e30f;
    for (const Vec2& c : corners) {
        const SDL_FPoint p = to_pixels(c);
        min_x = std::min(min_x, p.x), max_x = std::max(max_x, p.x);
        min_y = std::min(min_y, p.y), max_y = std::max(max_y, p.y);
    }
    // Degenerate quads (a zero scale) cover nothing either.
    return max_x <= viewport_.x || min_x >= viewport_.x + viewport_.w || max_y <= viewport_.y ||
           min_y >= viewport_.y + viewport_.h || max_x - min_x < 0.01f || max_y - min_y < 0.01f;
}

void SdlRenderer::note_veil(const Placement& pl, std::uint8_t opacity) {
    if (!pl.data || !pl.data->single_colour() || !pl.axis_aligned) return;
    const SDL_FRect& d = pl.dst;
    const float left = float(clip_.x), top = float(clip_.y), right = float(clip_.x + clip_.w), bottom = float(clip_.y + clip_.h);
    const bool covers = d.x <= left + 0.5f && d.y <= top + 0.5f && d.x + d.w >= right - 0.5f && d.y + d.h >= bottom - 0.5f;
    if (!covers) return;
    Tint veil = *pl.data->single_colour();
    veil.a = static_cast<std::uint8_t>((veil.a * opacity + 127) / 255);
    if (veil.a > 0) veils_.push_back(veil);
}

SDL_FPoint SdlRenderer::to_pixels(Vec2 p) const {
    return {viewport_.x + p.x * scale_, viewport_.y + (design_.height - p.y) * scale_};
}

const SdlTexture* SdlRenderer::prepare(const Texture& texture, bool trim, Use use) {
    auto* data = dynamic_cast<SdlTexture*>(texture.renderer_data());
    // Painting reads only the kept pixels, which any renderer's software decode has: a photo
    // taken beside the window's renderer leaves the window's decodes alone. Drawing in software,
    // what was decoded for a renderer that is gone is taken over.
    const bool ours = data && (data->belongs_to(token_) || (use == Use::paint && data->soft()) ||
                               (!accelerated_ && data->adopt(renderer_, token_)));
    // Particles need the whole image: a trimmed decode is replaced by an untrimmed one.
    const bool usable = ours && (trim || !data->trimmed());
    if (usable) {
        cache_->drawn(texture);
        return data;
    }
    const bool reported = data && data->failed();
    const std::optional<Bytes> bytes = cache_->read_file(texture.name());
    auto decoded = SdlTexture::decode(renderer_, token_, bytes ? *bytes : Bytes{}, trim, !accelerated_);
    if (!decoded && !reported) log_problem("image", texture.name(), decoded.error().message() + "; drawing a placeholder");
    else if (decoded && !data && !(*decoded)->warnings().empty())
        log_problem("image", texture.name(), "libpng warns: " + (*decoded)->warnings());
    std::unique_ptr<SdlTexture> kept = decoded ? std::move(decoded).value() : SdlTexture::failed_image(token_);
    if (accelerated_ && kept->texture()) SDL_SetTextureScaleMode(kept->texture(), SDL_ScaleModeLinear);
    data = kept.get();
    cache_->attach(texture, std::move(kept));
    return data;
}

SDL_Texture* SdlRenderer::checker() {
    if (!checker_) {
        checker_.reset(SDL_CreateTexture(renderer_, SdlTexture::pixel_format, SDL_TEXTUREACCESS_STATIC, checker_cells,
                                         checker_cells));
        if (!checker_) return nullptr;
        SDL_UpdateTexture(checker_.get(), nullptr, checker_image_.row(0), checker_cells * 4);
        SDL_SetTextureScaleMode(checker_.get(), SDL_ScaleModeNearest);
    }
    return checker_.get();
}

std::optional<SdlRenderer::Placement> SdlRenderer::place(const Quad& q, Use use) {
    if (!q.texture || q.opacity == 0) return std::nullopt;
    // Whole quads off the output (parked nodes) are skipped before their image is decoded.
    if (outside_viewport(q.corners)) return std::nullopt;
    Placement pl;
    pl.data = q.texture->placeholder() ? nullptr : prepare(*q.texture, true, use);
    // The quad's corners, cut down to the image's kept part.
    Vec2 c[4] = {q.corners[0], q.corners[1], q.corners[2], q.corners[3]};
    if (pl.data && pl.data->visible()) {
        const SdlTexture& data = *pl.data;
        const float w = static_cast<float>(data.width()), h = static_cast<float>(data.height());
        const SDL_Rect& trim = data.trim();
        const Rect t{static_cast<float>(trim.x), static_cast<float>(trim.y), static_cast<float>(trim.w),
                     static_cast<float>(trim.h)};
        // The source in image pixels, top-left origin, then cut down to the kept rectangle.
        const float sx0 = q.source.x * w, sx1 = q.source.max_x() * w;
        const float sy_top = (1 - q.source.max_y()) * h, sy_bottom = (1 - q.source.y) * h;
        const float ix0 = std::max(sx0, t.x), ix1 = std::min(sx1, t.max_x());
        const float iy_top = std::max(sy_top, t.y), iy_bottom = std::min(sy_bottom, t.max_y());
        if (ix0 >= ix1 || iy_top >= iy_bottom) return std::nullopt;
        // The quad is a parallelogram: move its corners to the kept part along its edges.
        const float s0 = (ix0 - sx0) / (sx1 - sx0), s1 = (ix1 - sx0) / (sx1 - sx0);
        const float t0 = (sy_bottom - iy_bottom) / (sy_bottom - sy_top), t1 = (sy_bottom - iy_top) / (sy_bottom - sy_top);
        const Vec2 o = q.corners[0], ex = q.corners[1] - o, ey = q.corners[3] - o;
        auto at = [&](float s, float tt) { return o + ex * s + ey * tt; };
        c[0] = at(s0, t0);
        c[1] = at(s1, t0);
        c[2] = at(s1, t1);
        c[3] = at(s0, t1);
        pl.tx0 = ix0 - t.x, pl.tx1 = ix1 - t.x, pl.ty0 = iy_top - t.y, pl.ty1 = iy_bottom - t.y;
        pl.tw = t.width, pl.th = t.height;
    } else if (pl.data && !pl.data->failed()) {
        return std::nullopt;  // fully transparent image
    } else {
        pl.data = nullptr;
        pl.tx1 = pl.ty1 = pl.tw = pl.th = checker_cells;
    }

    // The trimmed quad may lie off the output even where the whole one did not.
    if (outside_viewport(c)) return std::nullopt;
    float min_x = 1e30f, min_y = 1e30f, max_x = -1e30f, max_y = -1e30f;
    for (int i = 0; i < 4; ++i) {
        pl.corners[i] = to_pixels(c[i]);
        min_x = std::min(min_x, pl.corners[i].x), max_x = std::max(max_x, pl.corners[i].x);
        min_y = std::min(min_y, pl.corners[i].y), max_y = std::max(max_y, pl.corners[i].y);
    }
    const SDL_FPoint* p = pl.corners;
    pl.axis_aligned = near(p[0].y, p[1].y) && near(p[3].y, p[2].y) && near(p[0].x, p[3].x) && near(p[1].x, p[2].x);
    if (pl.axis_aligned) {
        if (p[1].x < p[0].x) pl.flip |= SDL_FLIP_HORIZONTAL;
        if (p[3].y > p[0].y) pl.flip |= SDL_FLIP_VERTICAL;
        pl.src = SDL_Rect{static_cast<int>(std::lround(pl.tx0)), static_cast<int>(std::lround(pl.ty0)),
                          static_cast<int>(std::lround(pl.tx1 - pl.tx0)), static_cast<int>(std::lround(pl.ty1 - pl.ty0))};
        if (pl.src.w <= 0 || pl.src.h <= 0) return std::nullopt;
        pl.dst = SDL_FRect{min_x, min_y, max_x - min_x, max_y - min_y};
    }
    return pl;
}

std::optional<SDL_Rect> SdlRenderer::unscaled_destination(const SDL_Rect& src, const SDL_FRect& dst) {
    if (std::lround(dst.w) != src.w || std::lround(dst.h) != src.h) return std::nullopt;
    // Placed as SDL's software renderer places a copy (truncated), so that an image lands on the
    // same pixels whichever way it is drawn.
    return SDL_Rect{static_cast<int>(dst.x), static_cast<int>(dst.y), src.w, src.h};
}

void SdlRenderer::draw_quad(const Quad& q) {
    ++stats_.quads;
    const std::optional<Placement> placed = place(q, Use::sdl);
    if (!placed) {
        ++stats_.culled;
        return;
    }
    const Placement& pl = *placed;
    note_veil(pl, q.opacity);
    const SdlTexture* data = pl.data;
    SDL_Texture* tex = data ? data->texture() : checker();
    if (!tex) return;
    if (pl.axis_aligned) {
        // Opaque images at full opacity are copied without blending, which is much cheaper.
        const bool plain_copy = data && data->opaque() && q.opacity == 255;
        SDL_SetTextureAlphaMod(tex, q.opacity);
        if (plain_copy) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
        if (pl.flip == SDL_FLIP_NONE)
            SDL_RenderCopyF(renderer_, tex, &pl.src, &pl.dst);
        else
            SDL_RenderCopyExF(renderer_, tex, &pl.src, &pl.dst, 0, nullptr, static_cast<SDL_RendererFlip>(pl.flip));
        if (plain_copy) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        return;
    }
    ++stats_.geometry;
    const SDL_Color colour{255, 255, 255, q.opacity};
    // Texture coordinates of bl, br, tr, tl.
    const float tx0 = pl.tx0 / pl.tw, tx1 = pl.tx1 / pl.tw, ty0 = pl.ty0 / pl.th, ty1 = pl.ty1 / pl.th;
    const SDL_FPoint uv[4] = {{tx0, ty1}, {tx1, ty1}, {tx1, ty0}, {tx0, ty0}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{pl.corners[i], colour, uv[i]};
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_SetTextureAlphaMod(tex, 255);
    SDL_RenderGeometry(renderer_, tex, v, 4, indices, 6);
}

void SdlRenderer::draw_triangles(const Texture* texture, const ParticleVertex* vertices, std::size_t count,
                                 bool additive) {
    if (count < 3) return;
    // No texture: flat-coloured triangles.
    SDL_Texture* tex = nullptr;
    const SdlTexture* data = nullptr;
    if (texture) {
        data = texture->placeholder() ? nullptr : prepare(*texture, false, Use::sdl);
        tex = data ? data->texture() : nullptr;
        if (!tex) {
            if (data && !data->failed()) return;  // fully transparent image
            tex = checker();
            if (!tex) return;
        }
    }
    const SDL_BlendMode blend = additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    vertices_.clear();
    const float left = viewport_.x, right = viewport_.x + viewport_.w, top = viewport_.y, bottom = viewport_.y + viewport_.h;
    for (std::size_t i = 0; i + 2 < count; i += 3) {
        SDL_Vertex v[3];
        for (std::size_t k = 0; k < 3; ++k) {
            const ParticleVertex& pv = vertices[i + k];
            v[k] = SDL_Vertex{to_pixels(pv.position), SDL_Color{pv.color.r, pv.color.g, pv.color.b, pv.color.a},
                              SDL_FPoint{pv.u, 1 - pv.v}};
        }
        const bool off = (v[0].position.x < left && v[1].position.x < left && v[2].position.x < left) ||
                         (v[0].position.x > right && v[1].position.x > right && v[2].position.x > right) ||
                         (v[0].position.y < top && v[1].position.y < top && v[2].position.y < top) ||
                         (v[0].position.y > bottom && v[1].position.y > bottom && v[2].position.y > bottom) ||
                         (v[0].color.a == 0 && v[1].color.a == 0 && v[2].color.a == 0);
        if (!off) vertices_.insert(vertices_.end(), v, v + 3);
    }
    if (vertices_.empty()) return;
    stats_.triangles += static_cast<int>(vertices_.size() / 3);
    if (tex) {
        SDL_SetTextureAlphaMod(tex, 255);
        SDL_SetTextureBlendMode(tex, blend);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, blend);
    }
    SDL_RenderGeometry(renderer_, tex, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
    if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
}

}  // namespace tiara::sdl
