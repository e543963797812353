// Draws the engine's scene: through an SDL_Renderer (a window's GPU renderer), or, for SDL's
// software renderer with the surface it draws onto, by compositing straight onto that surface's
// pixels. The design area is mapped onto a viewport of the output with uniform scale; nothing is
// drawn outside it, and quads that lie wholly outside it are skipped. Images are decoded on first
// draw, trimmed to their non-transparent pixels and counted by the director's TextureCache.
//
// A frame that hands over exactly what the last one did is not drawn again. In software only
// the parts of the output where the frame differs from the last are drawn (see frame_damage.h).
//
// Around the design area lie the letterbox's bars (letterbox.h): the running screen's edge art,
// or a flat colour.
//
// A node's opacity applies to its own image only, never to its children.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <SDL.h>

#include "engine/render/soft/backdrop.h"
#include "engine/render/soft/cover_split.h"
#include "engine/render/soft/paint.h"
#include "engine/backends/sdl/letterbox.h"
#include "engine/backends/sdl/sdl_handles.h"
#include "engine/backends/sdl/sdl_texture.h"
#include "engine/render/recorded_frame.h"
#include "engine/render/render_target.h"

namespace tiara {
class Director;
class TextureCache;
}  // namespace tiara

namespace tiara::sdl {

class SdlRenderer : public RenderTarget {
public:
    struct Stats {
        int quads = 0;            // quads handed over
        int culled = 0;           // of those, skipped as off-screen or fully transparent
        int geometry = 0;         // drawn through SDL as triangles (rotated or sheared)
        int triangles = 0;        // particle triangles drawn or painted
        std::int64_t pixels = 0;  // output pixels of the damage drawn
        int backdrop = 0;         // leading paints copied from the backdrop (see backdrop.h)
        std::int64_t bar_pixels = 0;  // output pixels of the letterbox's bars drawn
    };

    // `renderer` is not owned and must outlive this object. `bars`: the letterbox's flat colour,
    // where no edge art is shown.
    explicit SdlRenderer(SDL_Renderer* renderer, Tint bars = Tint{0, 0, 0, 255});
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Draws the running scene with the design area (of the director's view) on `viewport`, in
    // output pixels with origin top left: black where no image covers it, the letterbox's bars
    // around it.
    // `target`, when given, is the surface a software renderer draws onto: the frame is then
    // composited onto its pixels directly, and only where it differs from the one drawn before.
    // damage() tells what changed.
    void draw_scene(Director& director, SDL_FRect viewport, SDL_Surface* target = nullptr);
    // The next draw_scene draws the whole output, changed or not: what it showed was lost or
    // drawn over (the window uncovered, resized, something drawn on top).
    void invalidate() { invalidated_ = true; }
    // Draws through `renderer` from now on, the one it drew through having been destroyed (a
    // canvas's renderer replaced with its surface). Images decoded for software are kept; the
    // next draw_scene draws the whole output.
    void retarget(SDL_Renderer* renderer);
    // The next draw_scene draws `area` (output pixels) again, changed or not: something was
    // drawn over it. Through SDL, that is the whole output.
    void invalidate(const SDL_Rect& area) { drawn_over_.push_back(area); }
    // Where the last draw_scene changed the output (output pixels); empty when it drew nothing.
    const std::vector<SDL_Rect>& damage() const { return damage_; }
    // Whether the last draw_scene composited onto the target's pixels rather than through SDL.
    bool composited() const { return composited_; }
    // What the letterbox's bars show from the next draw_scene on.
    void show_edges(EdgeArt art) { letterbox_.show(std::move(art)); }
    const Letterbox& letterbox() const { return letterbox_; }

    // The mapping used by draw_quad and draw_triangles; draw_scene sets it.
    void begin(TextureCache& textures, Size design, SDL_FRect viewport);
    SDL_FPoint to_pixels(Vec2 design_point) const;
    SDL_Renderer* sdl() const { return renderer_; }

    // Through SDL, at once.
    void draw_quad(const Quad& quad) override;
    void draw_triangles(const Texture* texture, const ParticleVertex* vertices, std::size_t count,
                        bool additive) override;

    // Counts since the last draw_scene or begin.
    const Stats& stats() const { return stats_; }
    // The memory held besides the images: the backdrop's picture and the edge art.
    std::size_t held_bytes() const { return backdrop_.bytes() + letterbox_.bytes(); }

private:
    struct Painter;
    // Where a quad lands on the output, its image decoded.
    struct Placement {
        const SdlTexture* data = nullptr;     // null: the placeholder is drawn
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
    // What the output was drawn for last; another one means drawing it all again.
    struct Output {
        SDL_FRect viewport{0, 0, 0, 0};
        SDL_Surface* target = nullptr;
        int width = 0, height = 0;
        bool operator==(const Output& o) const;
    };

    // How a decoded image is drawn: through SDL, with a texture of this renderer, or painted
    // from its kept pixels.
    enum class Use { sdl, paint };
    // Empty where the quad draws nothing (off the output, transparent, zero-sized).
    std::optional<Placement> place(const Quad& quad, Use use);
    // Where `src` drawn onto `dst` is not scaled: the output pixels it covers.
    static std::optional<SDL_Rect> unscaled_destination(const SDL_Rect& src, const SDL_FRect& dst);
    // The decoded image for `texture`, decoding it if needed; null draws the placeholder.
    const SdlTexture* prepare(const Texture& texture, bool trim, Use use);
    SDL_Texture* checker();
    bool outside_viewport(const Vec2 (&corners)[4]) const;
    // Whether `placed` lays one colour over the whole design area: the bars take it too.
    void note_veil(const Placement& placed, std::uint8_t opacity);
    // Makes the bars for this frame's output; true when they show something new.
    bool update_letterbox(int width, int height);
    // The frame through SDL on a `width` x `height` output: cleared, every draw, then the bars.
    void draw_through_sdl(int width, int height);
    // The frame as paints; false if a draw cannot be painted.
    bool make_paints(std::vector<Paint>& paints);
    bool paint_quad(const Quad& quad, std::vector<Paint>& paints);
    bool paint_triangles(const Texture* texture, const ParticleVertex* vertices, std::size_t count, bool additive,
                         std::vector<Paint>& paints);
    // Draws `paints` where `damage` says, onto `out`; `before` are the paints the output showed
    // until now (none if it showed something else).
    void composite(const PixelTarget& out, const std::vector<Paint>& paints, const std::vector<Paint>& before);

    SDL_Renderer* renderer_;
    // Expires with this object; textures decoded by it check it before freeing themselves.
    std::shared_ptr<const void> token_;
    TextureCache* cache_ = nullptr;
    Size design_{768, 1024};
    SDL_FRect viewport_{0, 0, 768, 1024};
    SDL_Rect clip_{0, 0, 0, 0};
    float scale_ = 1;
    bool accelerated_ = false;
    TexturePtr checker_;
    SoftImage checker_image_;
    std::vector<SDL_Vertex> vertices_;
    Stats stats_;

    RecordedFrame frame_, last_frame_;
    std::vector<Paint> paints_, last_paints_;
    std::vector<Cover> covers_;  // what the paints of the frame hide
    Backdrop backdrop_;
    Letterbox letterbox_;
    std::vector<Tint> veils_;  // this frame's, in the order drawn
    Output last_output_;
    bool drawn_ = false;  // last_frame_ / last_paints_ show what the output holds
    bool invalidated_ = false;
    std::vector<SDL_Rect> drawn_over_;
    bool composited_ = false;
    std::vector<SDL_Rect> damage_;
};

}  // namespace tiara::sdl
