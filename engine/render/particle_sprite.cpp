/*
 * Works out where a turned particle's four corners lie in the scene.
 */
#include "engine/render/particle_sprite.h"

#include <cmath>

namespace tiara {

void ParticleSprite::corners(Vec2 (&out)[4]) const {
    const float half = size / 2;
    // Negated because positive angles turn counter-clockwise with y up: at rotation 90, sn is
    // -half and out[0] lands top left.
    const float rad = -rotation * pi / 180.0f;
    const float cs = std::cos(rad) * half, sn = std::sin(rad) * half;
    // Corners (-1,-1), (1,-1), (1,1), (-1,1) turned about the centre.
    out[0] = {centre.x - cs + sn, centre.y - sn - cs};
    out[1] = {centre.x + cs + sn, centre.y + sn - cs};
    out[2] = {centre.x + cs - sn, centre.y + sn + cs};
    out[3] = {centre.x - cs - sn, centre.y - sn + cs};
}

}  // namespace tiara
