#include "engine/backends/sdl/sdl_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/backends/sdl/letterbox.h"
#include "engine/backends/sdl/sdl_texture.h"
#include "engine/core/log.h"
#include "engine/platform/director.h"
#include "engine/textures/texture.h"

namespace tiara::sdl {
namespace {

constexpr float axis_epsilon = 0.01f;
constexpr int checker_cells = 8;

bool near(float a, float b) { return std::fabs(a - b) < axis_epsilon; }

bool same_colour(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// How particles come from the particle system: six vertices per particle, bl, br, tr, bl, tr,
// tl of a square turned about its centre, with the whole texture and one colour.
bool particle_squares(const ParticleVertex* v, std::size_t count) {
    if (count % 6 != 0) return false;
    for (std::size_t i = 0; i < count; i += 6) {
        const ParticleVertex &bl = v[i], &br = v[i + 1], &tr = v[i + 2], &tl = v[i + 5];
        // The left edge is the bottom edge turned a quarter anticlockwise: a square, not mirrored.
        const Vec2 across = br.position - bl.position;
        const bool square = v[i + 3].position == bl.position && v[i + 4].position == tr.position &&
                            near(tl.position.x, bl.position.x - across.y) && near(tl.position.y, bl.position.y + across.x) &&
                            near(tr.position.x, br.position.x - across.y) && near(tr.position.y, br.position.y + across.x) &&
                            across.x * across.x + across.y * across.y > 0;
        const bool whole_texture = bl.u == 0 && bl.v == 0 && br.u == 1 && br.v == 0 && tr.u == 1 && tr.v == 1 &&
                                   tl.u == 0 && tl.v == 1;
        const bool one_colour = same_colour(bl.color, br.color) && same_colour(bl.color, tr.color) &&
                                same_colour(bl.color, tl.color);
        if (!square || !whole_texture || !one_colour) return false;
    }
    return true;
}

bool all_upright(const ParticleVertex* v, std::size_t count) {
    for (std::size_t i = 0; i < count; i += 6)
        if (!near(v[i].position.y, v[i + 1].position.y)) return false;
    return true;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), token_(std::make_shared<int>(0)), scaled_(scaled_copy_budget) {
    SDL_RendererInfo info;
    accelerated_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED);
}

// Textures still attached to engine Textures see the token expire; the SDL renderer itself
// belongs to whoever made it.
SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::begin(const AssetSource& assets, Size design, SDL_FRect viewport) {
    assets_ = &assets;
    design_ = design;
    viewport_ = viewport;
    scale_ = design.width > 0 ? viewport.w / design.width : 1;
    stats_ = Stats{};
    scaled_.next_frame();
}

void SdlRenderer::draw_scene(Director& director, SDL_FRect viewport, SDL_Surface* target) {
    const View* view = director.view();
    begin(director.assets(), view ? view->visible_size() : View::default_frame, viewport);
    const SDL_Rect clip{static_cast<int>(std::lround(viewport.x)), static_cast<int>(std::lround(viewport.y)),
                        static_cast<int>(std::lround(viewport.w)), static_cast<int>(std::lround(viewport.h))};
    SDL_RenderSetClipRect(renderer_, &clip);
    clip_ = clip;
    const SDL_Rect output = output_rect();
    // Blits bypass the renderer's viewport and scale: only where those change nothing.
    target_ = !accelerated_ && target && target->w == output.w && target->h == output.h ? target : nullptr;
    // The software renderer clears at the first draw, and not at all when that draw is an
    // opaque image over the whole output: clearing costs as much as copying the image.
    clear_pending_ = true;
    if (accelerated_ || !SDL_RectEquals(&clip, &output)) clear_now();
    director.draw(*this);
    clear_now();
    SDL_RenderSetClipRect(renderer_, nullptr);
    target_ = nullptr;
}

bool SdlRenderer::blit(const SdlTexture& image, SDL_Rect src, const SDL_FRect& dst) {
    SDL_Surface* surface = image.surface_to_blit();
    bool opaque = image.opaque();
    if (surface && !unscaled_destination(src, dst)) {
        const int width = static_cast<int>(std::lround(dst.w)), height = static_cast<int>(std::lround(dst.h));
        // Drawn scaled: the whole image may come from a copy made at that size.
        const ScaledCopies::Copy* copy = src.x == 0 && src.y == 0 && src.w == image.trim().w && src.h == image.trim().h
                                             ? scaled_.find(image, width, height)
                                             : nullptr;
        surface = copy ? copy->surface.get() : nullptr;
        opaque = copy && copy->opaque;
        src = SDL_Rect{0, 0, width, height};
    }
    if (!surface) return false;
    SDL_Rect to = *unscaled_destination(src, dst);  // src is at dst's size by now
    if (clear_pending_ && !(opaque && covers_output(to))) clear_now();
    clear_pending_ = false;
    // What the renderer still holds goes first; the surface's clip rectangle is kept as found.
    SDL_RenderFlush(renderer_);
    SDL_Rect saved;
    SDL_GetClipRect(target_, &saved);
    SDL_SetClipRect(target_, &clip_);
    SDL_BlitSurface(surface, &src, target_, &to);
    SDL_SetClipRect(target_, &saved);
    ++stats_.blits;
    return true;
}

void SdlRenderer::clear_now() {
    if (!clear_pending_) return;
    clear_pending_ = false;
    // SDL_RenderClear ignores the clip rectangle: the letterbox bars are cleared too.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    paint_letterbox(renderer_, clip_);
}

SDL_Rect SdlRenderer::output_rect() const {
    SDL_Rect output{0, 0, 0, 0};
    float scale_x = 0, scale_y = 0;
    SDL_RenderGetScale(renderer_, &scale_x, &scale_y);
    // Under a render scale, SDL's pixels are not ours: an empty rectangle covers nothing.
    if (scale_x == 1 && scale_y == 1) SDL_GetRendererOutputSize(renderer_, &output.w, &output.h);
    return output;
}

bool SdlRenderer::covers_output(const SDL_Rect& src, const SDL_FRect& dst) const {
    // The destination in whole pixels as SDL's software renderer takes it: truncated.
    const SDL_Rect to{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                      static_cast<int>(dst.h)};
    // A copy at its own size writes every pixel of its destination that lies on the output; a
    // scaled one is relied on only where it needs no clipping.
    if (src.w == to.w && src.h == to.h) return covers_output(to);
    const SDL_Rect output = output_rect();
    return output.w > 0 && output.h > 0 && SDL_RectEquals(&to, &output);
}

bool SdlRenderer::covers_output(const SDL_Rect& to) const {
    const SDL_Rect output = output_rect();
    return output.w > 0 && output.h > 0 && to.x <= 0 && to.y <= 0 && to.x + to.w >= output.w &&
           to.y + to.h >= output.h;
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

SDL_FPoint SdlRenderer::to_pixels(Vec2 p) const {
    return {viewport_.x + p.x * scale_, viewport_.y + (design_.height - p.y) * scale_};
}

const SdlTexture* SdlRenderer::prepare(const Texture& texture, bool trim) {
    auto* data = dynamic_cast<const SdlTexture*>(texture.renderer_data());
    // Particles need the whole image: a trimmed decode is replaced by an untrimmed one.
    const bool usable = data && data->belongs_to(token_) && (trim || !data->trimmed());
    if (!usable) {
        const bool reported = data && data->failed();
        std::optional<Bytes> bytes;
        if (assets_) bytes = assets_->read(texture.name());
        auto decoded = SdlTexture::decode(renderer_, token_, bytes ? *bytes : Bytes{}, trim, !accelerated_);
        if (decoded->failed() && !reported)
            log_problem("image", texture.name(), decoded->error() + "; drawing a placeholder");
        else if (!data && !decoded->warnings().empty())
            log_problem("image", texture.name(), "libpng warns: " + decoded->warnings());
        // Software images make their texture only if a draw needs one: accelerated_ goes first.
        if (accelerated_ && decoded->texture())
            SDL_SetTextureScaleMode(decoded->texture(), SDL_ScaleModeLinear);
        data = decoded.get();
        texture.set_renderer_data(std::move(decoded));
    }
    return data;
}

SDL_Texture* SdlRenderer::checker() {
    if (!checker_) {
        SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, checker_cells, checker_cells, 32, SdlTexture::pixel_format));
        if (!s) return nullptr;
        for (int y = 0; y < checker_cells; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < checker_cells; ++x)
                row[x] = ((x + y) % 2 == 0) ? SDL_MapRGBA(s->format, 255, 0, 255, 255) : SDL_MapRGBA(s->format, 0, 0, 0, 255);
        }
        checker_.reset(SDL_CreateTextureFromSurface(renderer_, s.get()));
        if (checker_) SDL_SetTextureScaleMode(checker_.get(), SDL_ScaleModeNearest);
    }
    return checker_.get();
}

std::optional<SdlRenderer::Placement> SdlRenderer::place(const Quad& q) {
    if (!q.texture || q.opacity == 0) return std::nullopt;
    // Whole quads off the output (parked nodes) are skipped before their image is decoded.
    if (outside_viewport(q.corners)) return std::nullopt;
    Placement pl;
    pl.data = q.texture->placeholder() ? nullptr : prepare(*q.texture, true);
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
        pl.placeholder = checker();
        if (!pl.placeholder) return std::nullopt;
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
    const std::optional<Placement> placed = place(q);
    if (!placed) {
        ++stats_.culled;
        return;
    }
    const Placement& pl = *placed;
    const SdlTexture* data = pl.data;
    if (pl.axis_aligned) {
        const SDL_Rect& src = pl.src;
        const SDL_FRect& dst = pl.dst;
        const int flip = pl.flip;
        if (target_ && data && flip == SDL_FLIP_NONE && q.opacity == 255 && blit(*data, src, dst)) return;
        SDL_Texture* tex = data ? data->texture() : pl.placeholder;
        if (!tex) return;
        // Opaque images at full opacity are copied without blending, which is much cheaper.
        const bool plain_copy = data && data->opaque() && q.opacity == 255;
        if (clear_pending_ && !(plain_copy && flip == SDL_FLIP_NONE && covers_output(src, dst))) clear_now();
        clear_pending_ = false;
        SDL_SetTextureAlphaMod(tex, q.opacity);
        if (plain_copy) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
        if (flip == SDL_FLIP_NONE)
            SDL_RenderCopyF(renderer_, tex, &src, &dst);
        else
            SDL_RenderCopyExF(renderer_, tex, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        if (plain_copy) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        return;
    }

    SDL_Texture* tex = data ? data->texture() : pl.placeholder;
    if (!tex) return;
    ++stats_.geometry;
    clear_now();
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
    clear_now();
    // No texture: flat-coloured triangles.
    SDL_Texture* tex = nullptr;
    const SdlTexture* data = nullptr;
    if (texture) {
        data = texture->placeholder() ? nullptr : prepare(*texture, false);
        tex = data ? data->texture() : nullptr;
        if (!tex) {
            if (data && !data->failed()) return;  // fully transparent image
            tex = checker();
            if (!tex) return;
        }
    }
    const SDL_BlendMode blend = additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    // Software rendering fills triangles pixel by pixel, interpolating as it goes; copying
    // rectangles is several times faster. So particle squares are copied, in the same order:
    // upright ones from their image, turned ones from a copy of the image turned beforehand.
    if (!accelerated_ && particle_squares(vertices, count)) {
        const bool square_image =
            data && tex && data->width() == data->height() && data->width() <= largest_turned_image;
        if (square_image || all_upright(vertices, count)) {
            draw_squares(square_image ? data : nullptr, tex, vertices, count, blend);
            return;
        }
    }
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

void SdlRenderer::draw_squares(const SdlTexture* data, SDL_Texture* tex, const ParticleVertex* vertices,
                               std::size_t count, SDL_BlendMode blend) {
    if (!tex) SDL_SetRenderDrawBlendMode(renderer_, blend);
    const float right = viewport_.x + viewport_.w, bottom = viewport_.y + viewport_.h;
    for (std::size_t i = 0; i < count; i += 6) {
        const Color& c = vertices[i].color;
        const SDL_FPoint bl = to_pixels(vertices[i].position), br = to_pixels(vertices[i + 1].position),
                         tr = to_pixels(vertices[i + 2].position);
        // Turned clockwise on screen by this many steps; the copy of the image covers the
        // square's turned corners, so it is drawn larger by its size over the image's.
        const int step = data ? turn_step(std::atan2(br.y - bl.y, br.x - bl.x)) : 0;
        SDL_Texture* image = step ? turned(*data, step) : tex;
        const float grow = step ? float(turned_size(*data)) / float(data->width()) : 1;
        const float cx = (bl.x + tr.x) / 2, cy = (bl.y + tr.y) / 2;
        const float half = std::hypot(br.x - bl.x, br.y - bl.y) * grow / 2;
        const SDL_FRect dst{cx - half, cy - half, 2 * half, 2 * half};
        if (c.a == 0 || dst.x + dst.w <= viewport_.x || dst.x >= right || dst.y + dst.h <= viewport_.y || dst.y >= bottom)
            continue;
        stats_.triangles += 2;
        if (image) {
            SDL_SetTextureBlendMode(image, blend);
            SDL_SetTextureColorMod(image, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(image, c.a);
            SDL_RenderCopyF(renderer_, image, nullptr, &dst);
            SDL_SetTextureColorMod(image, 255, 255, 255);
            SDL_SetTextureAlphaMod(image, 255);
            SDL_SetTextureBlendMode(image, SDL_BLENDMODE_BLEND);
        } else {
            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
            SDL_RenderFillRectF(renderer_, &dst);
        }
    }
}

int SdlRenderer::turn_step(float radians) {
    const int steps = SdlTexture::turn_steps;
    const int step = static_cast<int>(std::lround(radians / (2 * M_PI) * steps)) % steps;
    return step < 0 ? step + steps : step;
}

int SdlRenderer::turned_size(const SdlTexture& data) {
    return static_cast<int>(std::ceil(std::hypot(data.width(), data.height())));
}

SDL_Texture* SdlRenderer::turned(const SdlTexture& data, int step) {
    TexturePtr& slot = data.turned(step);
    if (slot) return slot.get();
    const int size = turned_size(data);
    slot.reset(SDL_CreateTexture(renderer_, SdlTexture::pixel_format, SDL_TEXTUREACCESS_TARGET, size, size));
    if (!slot) return nullptr;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, slot.get());
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_Texture* image = data.texture();
    SDL_SetTextureBlendMode(image, SDL_BLENDMODE_NONE);
    const float w = float(data.width()), h = float(data.height());
    const SDL_FRect dst{(float(size) - w) / 2, (float(size) - h) / 2, w, h};
    SDL_RenderCopyExF(renderer_, image, nullptr, &dst, 360.0 * step / SdlTexture::turn_steps, nullptr, SDL_FLIP_NONE);
    SDL_SetTextureBlendMode(image, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer_, previous);
    SDL_SetTextureBlendMode(slot.get(), SDL_BLENDMODE_BLEND);
    return slot.get();
}

}  // namespace tiara::sdl
