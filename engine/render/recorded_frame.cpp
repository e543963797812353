/*
 * Logs draws in one ordered list that indexes separate quad and particle stores, so replay can
 * interleave both kinds as they came.
 */
#include "engine/render/recorded_frame.h"

namespace tiara {

void RecordedFrame::clear() {
    draws_.clear();
    quads_.clear();
    particles_.clear();
}

void RecordedFrame::draw_quad(const Quad& quad) {
    // The size before the push is the new quad's index, so this must precede it.
    draws_.push_back({true, quads_.size(), 1, quad.texture, false});
    quads_.push_back(quad);
}

void RecordedFrame::draw_particles(const Texture* texture, const ParticleSprite* particles, std::size_t count,
                                   bool additive) {
    // After a system of 3 particles, the next starts at index 3.
    draws_.push_back({false, particles_.size(), count, texture, additive});
    particles_.insert(particles_.end(), particles, particles + count);
}

void RecordedFrame::replay(RenderTarget& target) const {
    for (const Draw& d : draws_) {
        if (d.quad) target.draw_quad(quads_[d.index]);
        else target.draw_particles(d.texture, particles_.data() + d.index, d.count, d.additive);
    }
}

bool RecordedFrame::operator==(const RecordedFrame& o) const {
    // Textures compare by pointer, not by pixels.
    return draws_ == o.draws_ && quads_ == o.quads_ && particles_ == o.particles_;
}

}  // namespace tiara
