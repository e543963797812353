// What a renderer backend implements. The engine walks the running scene in draw order and
// hands over textured quads and particle systems' particles in scene (design) coordinates.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "engine/core/geometry.h"
#include "engine/render/particle_sprite.h"

namespace tiara {

class Texture;

struct Quad {
    const Texture* texture = nullptr;
    // The part of the texture to draw, in fractions (u right, v up from the bottom edge).
    Rect source{0, 0, 1, 1};
    // Corners in scene coordinates: bottom left, bottom right, top right, top left.
    Vec2 corners[4];
    // Mirroring is already applied: corners[0] is where the source's bottom-left corner lands.
    std::uint8_t opacity = 255;

    friend bool operator==(const Quad& a, const Quad& b) {
        return a.texture == b.texture && a.source == b.source && a.opacity == b.opacity &&
               std::equal(std::begin(a.corners), std::end(a.corners), std::begin(b.corners));
    }
};

class RenderTarget {
public:
    virtual ~RenderTarget() = default;
    virtual void draw_quad(const Quad& quad) = 0;
    // One particle system's particles, in drawing order: its image on each (a null texture
    // draws flat-coloured squares), blended normally or added.
    virtual void draw_particles(const Texture* texture, const ParticleSprite* particles, std::size_t count,
                                bool additive) = 0;
};

}  // namespace tiara
