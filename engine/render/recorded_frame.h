// A frame's drawing kept as it was handed over: to be compared with the next frame's (a frame
// that hands over the same quads and particles in the same order shows the same picture) and
// played on to a renderer.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/render_target.h"

namespace tiara {

class RecordedFrame : public RenderTarget {
public:
    void clear();
    void draw_quad(const Quad& quad) override;
    void draw_particles(const Texture* texture, const ParticleSprite* particles, std::size_t count,
                        bool additive) override;

    // Hands everything over to `target`, in the order it came.
    void replay(RenderTarget& target) const;
    bool operator==(const RecordedFrame& other) const;
    bool operator!=(const RecordedFrame& other) const { return !(*this == other); }

private:
    // One draw: a quad (index into quads_) or a particle system's `count` particles from index.
    struct Draw {
        bool quad = true;
        std::size_t index = 0, count = 0;
        const Texture* texture = nullptr;
        bool additive = false;

        friend bool operator==(const Draw& a, const Draw& b) {
            return a.quad == b.quad && a.index == b.index && a.count == b.count && a.texture == b.texture &&
                   a.additive == b.additive;
        }
    };
    std::vector<Draw> draws_;
    std::vector<Quad> quads_;
    std::vector<ParticleSprite> particles_;
};

}  // namespace tiara
