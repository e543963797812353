// Draws the engine's scene through an SDL_Renderer: a window's (GPU or software) or a software
// renderer onto a surface (screenshots). The design area is mapped onto a viewport of the output
// with uniform scale; nothing is drawn outside it, and quads that lie wholly outside it are
// skipped. Images are decoded on first draw and trimmed to their non-transparent pixels.
//
// A node's opacity applies to its own image only, never to its children.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <SDL.h>

#include "engine/backends/sdl/scaled_copies.h"
#include "engine/backends/sdl/sdl_handles.h"
#include "engine/backends/sdl/sdl_texture.h"
#include "engine/platform/render_target.h"

namespace tiara {
class AssetSource;
class Director;
}  // namespace tiara

namespace tiara::sdl {

class SdlRenderer : public RenderTarget {
public:
    struct Stats {
        int quads = 0;         // quads handed over
        int culled = 0;        // of those, skipped as off-screen or fully transparent
        int geometry = 0;      // drawn as triangles (rotated or sheared)
        int triangles = 0;     // particle triangles drawn
        int blits = 0;         // images blitted straight onto a software output
    };

    // Bytes of pre-scaled image copies the software renderer keeps (four full-screen layers).
    static constexpr std::size_t scaled_copy_budget = 4 * 768 * 1024 * 4;
    // The largest side of a particle image the software renderer keeps turned copies of (one
    // per turn step, each the image's diagonal square: 33 MB in all at this size). Particles of
    // a larger image are drawn as triangles instead.
    static constexpr int largest_turned_image = 256;

    // `renderer` is not owned and must outlive this object.
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Clears the output (black, the letterbox bars in their colour) and draws the running scene
    // with the design area (of the director's view) on `viewport`, in output pixels with origin
    // top left.
    // `target`, when given, is the surface a software renderer draws onto: images are then
    // blitted onto it directly where that gives the same pixels.
    void draw_scene(Director& director, SDL_FRect viewport, SDL_Surface* target = nullptr);

    // The mapping used by draw_quad and draw_triangles; draw_scene sets it.
    void begin(const AssetSource& assets, Size design, SDL_FRect viewport);
    SDL_FPoint to_pixels(Vec2 design_point) const;
    SDL_Renderer* sdl() const { return renderer_; }

    void draw_quad(const Quad& quad) override;
    void draw_triangles(const Texture* texture, const ParticleVertex* vertices, std::size_t count,
                        bool additive) override;

    // Counts since the last draw_scene or begin.
    const Stats& stats() const { return stats_; }
    // Images drawn scaled at a steady size (software renderer): copies made at that size.
    const ScaledCopies& scaled_copies() const { return scaled_; }

private:
    // Where a quad lands on the output, its image decoded.
    struct Placement {
        const SdlTexture* data = nullptr;     // null: the placeholder is drawn
        SDL_Texture* placeholder = nullptr;
        SDL_FPoint corners[4];                // output pixels: bl, br, tr, tl
        // The part of the image drawn, in its kept pixels (origin top left), and their size.
        float tx0 = 0, ty0 = 0, tx1 = 0, ty1 = 0, tw = 1, th = 1;
        bool axis_aligned = false;
        // Where axis_aligned: the part drawn in whole kept pixels, its rectangle on the output
        // and its SDL_RendererFlip.
        SDL_Rect src{0, 0, 0, 0};
        SDL_FRect dst{0, 0, 0, 0};
        int flip = 0;
    };
    // Empty where the quad draws nothing (off the output, transparent, zero-sized).
    std::optional<Placement> place(const Quad& quad);
    // Where `src` drawn onto `dst` is not scaled: the output pixels it covers.
    static std::optional<SDL_Rect> unscaled_destination(const SDL_Rect& src, const SDL_FRect& dst);
    // The decoded image for `texture`, decoding it if needed; null draws the placeholder.
    const SdlTexture* prepare(const Texture& texture, bool trim);
    SDL_Texture* checker();
    // Clears the output if draw_scene's clear still waits for the first draw.
    void clear_now();
    // The output in SDL's pixels; empty where they are not the ones this renderer computes.
    SDL_Rect output_rect() const;
    // Whether a copy of `src` onto `dst` (output pixels) writes every pixel of the output.
    bool covers_output(const SDL_Rect& src, const SDL_FRect& dst) const;
    // Whether `to` (output pixels) contains the whole output.
    bool covers_output(const SDL_Rect& to) const;
    bool outside_viewport(const Vec2 (&corners)[4]) const;
    // Blits `src` (kept pixels) of `image` onto the target at `dst` (output pixels) if it can be
    // done at its own size or from a copy at that size; false when it cannot.
    bool blit(const SdlTexture& image, SDL_Rect src, const SDL_FRect& dst);
    // Particle squares as rectangle copies; `data` null draws them upright from `tex` (or flat
    // where that is null too).
    void draw_squares(const SdlTexture* data, SDL_Texture* tex, const ParticleVertex* vertices, std::size_t count,
                      SDL_BlendMode blend);
    // The image turned clockwise by `step` turn steps, made on first use.
    SDL_Texture* turned(const SdlTexture& data, int step);
    static int turn_step(float radians);
    static int turned_size(const SdlTexture& data);

    SDL_Renderer* renderer_;
    // Expires with this object; textures decoded by it check it before freeing themselves.
    std::shared_ptr<const void> token_;
    const AssetSource* assets_ = nullptr;
    Size design_{768, 1024};
    SDL_FRect viewport_{0, 0, 768, 1024};
    float scale_ = 1;
    bool accelerated_ = false;
    TexturePtr checker_;
    std::vector<SDL_Vertex> vertices_;
    ScaledCopies scaled_;
    Stats stats_;
    bool clear_pending_ = false;
    SDL_Surface* target_ = nullptr;
    SDL_Rect clip_{0, 0, 0, 0};
};

}  // namespace tiara::sdl
