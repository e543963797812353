// One particle as a renderer is handed it: a square about its centre, turned, showing the whole
// of its system's image (or a flat square without one) in one colour. Renderers draw it as they
// draw best: the software renderer from these values directly, SDL as two textured triangles
// over corners().
#pragma once

#include "engine/core/geometry.h"

namespace tiara {

struct ParticleSprite {
    Vec2 centre;         // scene coordinates
    float size = 0;      // the square's side, scene units
    float rotation = 0;  // degrees clockwise, as nodes turn
    Color color;         // the image's tint, the system's opacity in its alpha

    // The square's corners in scene coordinates: bottom left, bottom right, top right, top left
    // of the image, turned about the centre. They may lie beyond a float's range for a file's
    // huge sizes.
    void corners(Vec2 (&out)[4]) const;

    friend bool operator==(const ParticleSprite& a, const ParticleSprite& b) {
        return a.centre == b.centre && a.size == b.size && a.rotation == b.rotation && a.color == b.color;
    }
};

}  // namespace tiara
