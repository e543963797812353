/*
 * Records draw calls so that they can be replayed on another target or compared with another
 * recording. draws_ keeps the call order and refers by index into quads_ and vertices_, so the
 * three lists must grow and be cleared together. Textures are kept as pointers, so they must
 * outlive any replay that uses them.
 */
#include "engine/platform/recorded_frame.h"

#include <algorithm>

namespace tiara {
namespace {

bool same(const Rect& a, const Rect& b) { return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height; }
bool same(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

bool same(const Quad& a, const Quad& b) {
    return a.texture == b.texture && same(a.source, b.source) && a.opacity == b.opacity &&
           std::equal(std::begin(a.corners), std::end(a.corners), std::begin(b.corners));
}

bool same(const ParticleVertex& a, const ParticleVertex& b) {
    return a.position == b.position && a.u == b.u && a.v == b.v && same(a.color, b.color);
}

}  // namespace

void RecordedFrame::clear() {
    draws_.clear();
    quads_.clear();
    vertices_.clear();
}

void RecordedFrame::draw_quad(const Quad& quad) {
    // The list's size before the push is the index the quad is about to take.
    draws_.push_back({true, quads_.size(), 1, quad.texture, false});
    quads_.push_back(quad);
}

void RecordedFrame::draw_triangles(const Texture* texture, const ParticleVertex* vertices, std::size_t count,
                                   bool additive) {
    // With 12 vertices already stored, a call of 6 records index 12 and count 6. The vertices are
    // copied, so the caller may reuse its buffer.
    draws_.push_back({false, vertices_.size(), count, texture, additive});
    vertices_.insert(vertices_.end(), vertices, vertices + count);
}

void RecordedFrame::replay(RenderTarget& target) const {
    for (const Draw& d : draws_) {
        if (d.quad) target.draw_quad(quads_[d.index]);
        else target.draw_triangles(d.texture, vertices_.data() + d.index, d.count, d.additive);
    }
}

// Equality includes call order: the same two quads recorded the other way round make the frames
// differ. Passing both ends of both ranges makes lists of different lengths unequal.
bool RecordedFrame::operator==(const RecordedFrame& o) const {
    auto same_draw = [](const Draw& a, const Draw& b) {
        return a.quad == b.quad && a.index == b.index && a.count == b.count && a.texture == b.texture && a.additive == b.additive;
    };
    auto same_quad = [](const Quad& a, const Quad& b) { return same(a, b); };
    auto same_vertex = [](const ParticleVertex& a, const ParticleVertex& b) { return same(a, b); };
    return std::equal(draws_.begin(), draws_.end(), o.draws_.begin(), o.draws_.end(), same_draw) &&
           std::equal(quads_.begin(), quads_.end(), o.quads_.begin(), o.quads_.end(), same_quad) &&
           std::equal(vertices_.begin(), vertices_.end(), o.vertices_.begin(), o.vertices_.end(), same_vertex);
}

}  // namespace tiara
