/*
 * Replays a recorded frame through an SDL renderer as texture copies and triangles. draw() sets
 * what the drawing callbacks share (texture cache, mapping, counters, veils), clears the output
 * and has the frame call draw_quad() and draw_particles() back. The letterbox bars come last,
 * since they depend on the veils the quads left. Both callbacks get images from prepare(), which
 * decodes on demand and attaches the result to the engine's texture, or fall back to the checker
 * pattern. A token ties each decoded image to the renderer it was made for, so those from before a
 * retarget() are decoded again.
 */
#include "engine/backends/sdl/gpu_renderer.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

#include "engine/backends/sdl/sdl_texture.h"
#include "engine/backends/sdl/surface_pixels.h"
#include "engine/core/log.h"
#include "engine/render/soft/soft_image.h"
#include "engine/textures/texture.h"
#include "engine/textures/texture_cache.h"

namespace tiara::sdl {
namespace {

constexpr int checker_cells = soft::SoftImage::checker_cells;

// A renderer that cannot be queried counts as not accelerated.
bool accelerated(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED);
}

SDL_FPoint to_sdl(Vec2 p) { return SDL_FPoint{p.x, p.y}; }

}  // namespace

GpuRenderer::GpuRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), token_(std::make_shared<int>(0)), accelerated_(accelerated(renderer)) {}

GpuRenderer::~GpuRenderer() = default;

// Call this once the old renderer is destroyed: the checker texture is let go without being freed,
// as SDL has freed it with its renderer.
void GpuRenderer::retarget(SDL_Renderer* renderer) {
    // Textures made through the old renderer went with it.
    static_cast<void>(checker_.release());
    bars_.forget();
    // Every token holds 0, so it is the new object that counts: prepare() no longer accepts images
    // carrying the old one.
    token_ = std::make_shared<int>(0);
    renderer_ = renderer;
    accelerated_ = accelerated(renderer);
}

void GpuRenderer::draw(const RecordedFrame& frame, TextureCache& textures, const soft::OutputMapping& mapping,
                       soft::Letterbox& letterbox) {
    cache_ = &textures;
    mapping_ = mapping;
    stats_ = RenderStats{};
    // Veils hold for one frame; any left over would still affect the bars after their quad had
    // gone.
    veils_.clear();
    cache_->begin_frame();
    const SDL_Rect clip = to_sdl(mapping.clip());
    // SDL_RenderClear ignores the clip rectangle: the letterbox bars are cleared too.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderSetClipRect(renderer_, &clip);
    frame.replay(*this);
    // The bars lie outside the frame's clip, so it has to be lifted before they are drawn.
    SDL_RenderSetClipRect(renderer_, nullptr);
    // The bars once the frame has told its veils.
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    letterbox.update(mapping, width, height, veils_, [this](const std::string& name) { return cache_->read_file(name); });
    stats_.bar_pixels = bars_.draw(renderer_, letterbox);
}

// Gives the texture's decoded image for this renderer, reusing the attached one where it fits. The
// result is not null even when reading or decoding fails: a failed image is returned instead, so
// callers check failed(). An untrimmed image serves quads and particles alike.
const SdlTexture* GpuRenderer::prepare(const Texture& texture, bool trim) {
    const auto* data = dynamic_cast<const SdlTexture*>(texture.renderer_data());
    // Particles need the whole image: a trimmed decode is replaced by an untrimmed one.
    if (data && data->belongs_to(token_) && (trim || !data->trimmed())) {
        cache_->drawn(texture);
        return data;
    }
    // What another renderer decoded, or this one trimmed, is decoded again; a failure or libpng's
    // warnings were reported the first time.
    const Texture::RendererData* before = texture.renderer_data();
    const Result<Bytes> bytes = cache_->read_file(texture.name());
    Result<std::unique_ptr<SdlTexture>> decoded =
        bytes ? SdlTexture::decode(renderer_, token_, *bytes, trim) : bytes.error();
    // A failure is logged unless the image attached before had failed too, and warnings only on a
    // first decode, so a broken file does not fill the log.
    if (!decoded && !(before && before->failed()))
        log_problem("image", texture.name(), decoded.error().message() + "; drawing a placeholder");
    else if (decoded && !before && !(*decoded)->warnings().empty())
        log_problem("image", texture.name(), "libpng warns: " + (*decoded)->warnings());
    // Failures are attached as well, so later quads find them by token instead of reading the file
    // again.
    std::unique_ptr<SdlTexture> kept = decoded ? std::move(decoded).value() : SdlTexture::failed_image(token_);
    if (accelerated_ && kept->texture()) SDL_SetTextureScaleMode(kept->texture(), SDL_ScaleModeLinear);
    // Taken before the move below empties the owner; the image itself stays at the same address.
    data = kept.get();
    cache_->attach(texture, std::move(kept));
    return data;
}

// Made on first use and kept. If SDL cannot make it the result is null, and the next call tries
// again.
SDL_Texture* GpuRenderer::checker() {
    if (!checker_) {
        checker_.reset(SDL_CreateTexture(renderer_, SdlTexture::pixel_format, SDL_TEXTUREACCESS_STATIC, checker_cells,
                                         checker_cells));
        if (!checker_) return nullptr;
        const soft::SoftImage pattern = soft::SoftImage::checker();
        // The pitch is in bytes, four to a pixel.
        SDL_UpdateTexture(checker_.get(), nullptr, pattern.row(0), checker_cells * 4);
        SDL_SetTextureScaleMode(checker_.get(), SDL_ScaleModeNearest);
    }
    return checker_.get();
}

// Draws one textured quad: upright ones as a rectangle copy, others as two triangles. Quads that
// show nothing are counted as culled and leave no draw call.
void GpuRenderer::draw_quad(const Quad& q) {
    ++stats_.quads;
    std::optional<soft::Placement> placed;
    const SdlTexture* data = nullptr;
    // Whole quads off the output (parked nodes) are skipped before their image is decoded.
    if (q.texture && q.opacity != 0 && !mapping_.misses(q.corners)) {
        data = q.texture->placeholder() ? nullptr : prepare(*q.texture, true);
        // From here a null image means the checker pattern, whether the texture is a placeholder
        // or its decode failed.
        if (data && data->failed()) data = nullptr;
        const soft::KeptImage kept = data ? soft::KeptImage{data->width(), data->height(), to_soft(data->trim())}
                                          : soft::KeptImage{};
        // A fully transparent image draws nothing.
        if (!data || data->visible()) placed = soft::place_quad(q, mapping_, data ? &kept : nullptr, checker_cells);
    }
    if (!placed) {
        ++stats_.culled;
        return;
    }
    const soft::Placement& pl = *placed;
    // A quad of one flat colour may qualify as a veil; it is noted for the bars and still drawn
    // here as usual.
    if (data && data->single_colour())
        if (const std::optional<soft::Tint> veil = soft::veil_of(pl, mapping_.clip(), *data->single_colour(), q.opacity))
            veils_.push_back(*veil);
    SDL_Texture* tex = data ? data->texture() : checker();
    if (!tex) return;
    if (pl.axis_aligned) {
        // Opaque images at full opacity are copied without blending, which is much cheaper.
        const bool plain_copy = data && data->opaque() && q.opacity == 255;
        // Set for each copy, since quads sharing this texture may differ in opacity.
        SDL_SetTextureAlphaMod(tex, q.opacity);
        if (plain_copy) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
        const SDL_Rect src = to_sdl(pl.source);
        const SDL_FRect dst{pl.destination.x, pl.destination.y, pl.destination.width, pl.destination.height};
        const int flip = (pl.flip_x ? SDL_FLIP_HORIZONTAL : 0) | (pl.flip_y ? SDL_FLIP_VERTICAL : 0);
        if (flip == SDL_FLIP_NONE)
            SDL_RenderCopyF(renderer_, tex, &src, &dst);
        else
            SDL_RenderCopyExF(renderer_, tex, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        // The blend mode stays with the texture, so it is put back for the next quad that uses it.
        if (plain_copy) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        return;
    }
    ++stats_.geometry;
    // Here the opacity travels in the vertex colours rather than in the texture's alpha
    // modulation.
    const SDL_Color colour{255, 255, 255, q.opacity};
    // Texture coordinates of bl, br, tr, tl.
    const float tx0 = pl.tx0 / pl.tw, tx1 = pl.tx1 / pl.tw, ty0 = pl.ty0 / pl.th, ty1 = pl.ty1 / pl.th;
    // Dividing by the size gives fractions: column 32 of 128 becomes 0.25. Image rows run
    // downwards, so the bottom corners take ty1.
    const SDL_FPoint uv[4] = {{tx0, ty1}, {tx1, ty1}, {tx1, ty0}, {tx0, ty0}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{to_sdl(pl.corners[i]), colour, uv[i]};
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_SetTextureAlphaMod(tex, 255);
    SDL_RenderGeometry(renderer_, tex, v, 4, indices, 6);
}

// Gathers a whole batch of particles into one vertex list, drawn with a single SDL call because
// they share a texture and a blend mode.
void GpuRenderer::draw_particles(const Texture* texture, const ParticleSprite* particles, std::size_t count,
                                 bool additive) {
    // No texture: flat-coloured squares.
    SDL_Texture* tex = nullptr;
    if (texture) {
        // Untrimmed, because the coordinates below run from 0 to 1 over the whole image.
        const SdlTexture* data = texture->placeholder() ? nullptr : prepare(*texture, false);
        tex = data ? data->texture() : nullptr;
        if (!tex) {
            if (data && !data->failed()) return;  // fully transparent image
            tex = checker();
            if (!tex) return;
        }
    }
    vertices_.clear();
    const Rect& viewport = mapping_.viewport();
    const float left = viewport.x, right = viewport.x + viewport.width, top = viewport.y, bottom = viewport.y + viewport.height;
    // A triangle wholly beside one edge of the viewport, or wholly transparent, is left out.
    const auto shows = [&](const SDL_Vertex (&v)[3]) {
        // With a left edge at 0, x values of -30, -20 and -10 are dropped, while -10, 5 and -10
        // stay and are left to the clip. One vertex's alpha is enough, as all three carry the
        // particle's colour.
        return !((v[0].position.x < left && v[1].position.x < left && v[2].position.x < left) ||
                 (v[0].position.x > right && v[1].position.x > right && v[2].position.x > right) ||
                 (v[0].position.y < top && v[1].position.y < top && v[2].position.y < top) ||
                 (v[0].position.y > bottom && v[1].position.y > bottom && v[2].position.y > bottom) ||
                 v[0].color.a == 0);
    };
    for (std::size_t i = 0; i < count; ++i) {
        const ParticleSprite& particle = particles[i];
        Vec2 corners[4];
        particle.corners(corners);
        // A square beyond a float's range has no place on the output.
        if (!std::all_of(std::begin(corners), std::end(corners), [](Vec2 c) { return std::isfinite(c.x) && std::isfinite(c.y); }))
            continue;
        const SDL_Color colour{particle.color.r, particle.color.g, particle.color.b, particle.color.a};
        // The whole image over the square, as two triangles: bl, br, tr and bl, tr, tl.
        SDL_Vertex v[4];
        const SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        for (int k = 0; k < 4; ++k) v[k] = SDL_Vertex{to_sdl(mapping_.to_pixels(corners[k])), colour, uv[k]};
        const SDL_Vertex first[3] = {v[0], v[1], v[2]}, second[3] = {v[0], v[2], v[3]};
        const bool first_shows = shows(first), second_shows = shows(second);
        if (first_shows) vertices_.insert(vertices_.end(), std::begin(first), std::end(first));
        if (second_shows) vertices_.insert(vertices_.end(), std::begin(second), std::end(second));
        // Counted once per particle, even when both of its triangles are kept.
        if (first_shows || second_shows) ++stats_.particles;
    }
    if (vertices_.empty()) return;
    const SDL_BlendMode blend = additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    if (tex) {
        SDL_SetTextureAlphaMod(tex, 255);
        SDL_SetTextureBlendMode(tex, blend);
    } else {
        // Without a texture, SDL takes the blend mode from the renderer's draw state.
        SDL_SetRenderDrawBlendMode(renderer_, blend);
    }
    SDL_RenderGeometry(renderer_, tex, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
    // Quads may share this texture and rely on normal blending; an additive mode left here would
    // brighten them.
    if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
}

}  // namespace tiara::sdl
