// Draws recorded frames into 32-bit xRGB pixels (a screenshot's, a software window's surface, a
// page's canvas) through the compositor: each draw becomes a paint, and only the parts of the
// output where the paints differ from those drawn there before are drawn again (see
// frame_damage.h); beneath what opaque images cover nothing is drawn (cover_split.h), and the
// paints beneath that stay as they are are copied from a backdrop picture (backdrop.h). Images
// are decoded on first draw, trimmed to their non-transparent pixels and counted by the
// TextureCache. A node's opacity applies to its own image only, never to its children.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/recorded_frame.h"
#include "engine/render/render_stats.h"
#include "engine/render/soft/backdrop.h"
#include "engine/render/soft/compositor.h"
#include "engine/render/soft/cover_split.h"
#include "engine/render/soft/letterbox.h"
#include "engine/render/soft/paint.h"
#include "engine/render/soft/pixel_rect.h"
#include "engine/render/soft/placement.h"
#include "engine/render/soft/soft_image.h"

namespace tiara {
class TextureCache;
}  // namespace tiara

namespace tiara::soft {

class SoftTexture;

// Replays recorded frames into itself, painting each draw.
class SoftRenderer : private RenderTarget {
public:
    // Outside the design area the output shows the letterbox's bars (letterbox.h), flat in
    // `bars` where no edge art is shown.
    explicit SoftRenderer(Tint bars);

    // Draws `frame` with its design area, `design` units large, on `viewport` of `out` (output
    // pixels, origin top left): black where no image covers it. Where the frame before was drawn
    // onto the same pixels with the same viewport, only where it differs. damage() tells where
    // the output changed.
    void draw(const RecordedFrame& frame, TextureCache& textures, Size design, Rect viewport, const PixelTarget& out);
    // The next draw draws the whole output: what it showed was lost or drawn over.
    void invalidate() { invalidated_ = true; }
    // The next draw draws `area` (output pixels) again, changed or not: something was drawn over it.
    void invalidate(const PixelRect& area) { drawn_over_.push_back(area); }
    // Where the last draw changed the output; empty when it drew nothing.
    const std::vector<PixelRect>& damage() const { return damage_; }

    // The bars, whose art a runner chooses (show) and SDL's drawing shares.
    Letterbox& letterbox() { return letterbox_; }

    const RenderStats& stats() const { return stats_; }
    // The memory held besides the images: the backdrop's picture and the edge art.
    std::size_t held_bytes() const { return backdrop_.bytes() + letterbox_.bytes(); }

private:
    // What the output was drawn for last; another one means drawing it all again.
    struct Output {
        Rect viewport;
        const std::uint32_t* pixels = nullptr;
        int pitch = 0, width = 0, height = 0;
        bool operator==(const Output& o) const;
    };

    // The decoded image for `texture`, decoding it if needed; null draws the placeholder.
    const SoftTexture* prepare(const Texture& texture, bool trim);
    void draw_quad(const Quad& quad) override;
    void draw_particles(const Texture* texture, const ParticleSprite* particles, std::size_t count,
                        bool additive) override;
    // Draws paints_ where damage_ says, onto `out`; `before` are the paints the output showed
    // until now (none if it showed something else).
    void composite(const PixelTarget& out, const std::vector<Paint>& before);

    Letterbox letterbox_;
    std::vector<Tint> veils_;  // this frame's, in the order drawn
    TextureCache* cache_ = nullptr;
    OutputMapping mapping_;
    SoftImage checker_ = SoftImage::checker();
    RenderStats stats_;

    std::vector<Paint> paints_, last_paints_;
    std::vector<Cover> covers_;  // what the paints of the frame hide
    Backdrop backdrop_;
    Output last_output_;
    bool drawn_ = false;  // last_paints_ show what the output holds
    bool invalidated_ = false;
    std::vector<PixelRect> drawn_over_;
    std::vector<PixelRect> damage_;
};

}  // namespace tiara::soft
