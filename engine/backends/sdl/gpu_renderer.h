// Draws recorded frames through an SDL_Renderer: upright images with SDL's copies, turned or
// sheared ones as textured triangles, each particle as two. This is how the window's GPU renderer draws
// (WebGL in a browser); SDL's software renderer draws this way too where the compositor cannot
// write its surface. The design area is mapped onto the viewport as the software renderer maps
// it (soft::OutputMapping, soft::place_quad), so that an image lands on the same pixels either
// way. Images are decoded on first draw, trimmed to their non-transparent pixels, made static
// textures of the renderer and counted by the TextureCache.
#pragma once

#include <memory>
#include <vector>

#include <SDL.h>

#include "engine/backends/sdl/letterbox_textures.h"
#include "engine/backends/sdl/sdl_handles.h"
#include "engine/render/recorded_frame.h"
#include "engine/render/render_stats.h"
#include "engine/render/soft/letterbox.h"
#include "engine/render/soft/placement.h"

namespace tiara {
class TextureCache;
}  // namespace tiara

namespace tiara::sdl {

class SdlTexture;

// Replays recorded frames into itself, drawing each draw through SDL.
class GpuRenderer : private RenderTarget {
public:
    // `renderer` is not owned and must outlive this object (or be replaced through retarget).
    explicit GpuRenderer(SDL_Renderer* renderer);
    // Textures still attached to engine Textures see the token expire; the SDL renderer itself
    // belongs to whoever made it.
    ~GpuRenderer();
    GpuRenderer(const GpuRenderer&) = delete;
    GpuRenderer& operator=(const GpuRenderer&) = delete;

    // Draws `frame` over the whole output: cleared to black, every draw within the design area
    // (`mapping`'s clip), then `letterbox`'s bars around it, made with the frame's veils.
    void draw(const RecordedFrame& frame, TextureCache& textures, const soft::OutputMapping& mapping,
              soft::Letterbox& letterbox);
    // Draws through `renderer` from now on, the one it drew through having been destroyed.
    void retarget(SDL_Renderer* renderer);
    SDL_Renderer* sdl() const { return renderer_; }
    // Counts of the last draw.
    const RenderStats& stats() const { return stats_; }

private:

    // The decoded image for `texture`, decoding it if needed; null draws the placeholder.
    const SdlTexture* prepare(const Texture& texture, bool trim);
    SDL_Texture* checker();
    void draw_quad(const Quad& quad) override;
    void draw_particles(const Texture* texture, const ParticleSprite* particles, std::size_t count,
                        bool additive) override;

    SDL_Renderer* renderer_;
    // Expires with this object or its renderer; textures decoded by it check it before freeing
    // themselves.
    std::shared_ptr<const void> token_;
    bool accelerated_ = false;
    TextureCache* cache_ = nullptr;
    soft::OutputMapping mapping_;
    TexturePtr checker_;
    LetterboxTextures bars_;
    std::vector<soft::Tint> veils_;  // this frame's, in the order drawn
    std::vector<SDL_Vertex> vertices_;
    RenderStats stats_;
};

}  // namespace tiara::sdl
