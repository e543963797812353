// Shared by the nodes that draw an image: hands the renderer one quad covering the `source` part
// (fractions, origin bottom left) of a node's content rectangle, mirrored if asked.
#pragma once

#include <cstdint>

#include "engine/core/geometry.h"

namespace tiara {

class RenderTarget;
class Texture;

void draw_texture(RenderTarget& target, const Texture& texture, const Affine& world, Size content,
                  std::uint8_t opacity, bool flipped_x, Rect source);

}  // namespace tiara
