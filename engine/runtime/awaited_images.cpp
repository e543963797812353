/*
 * Finds the images a recorded frame needs that are still arriving. The frame is replayed into a
 * render target that draws nothing: a quad or particle batch is reduced to a bounding box, and ask
 * checks the texture's state and the design area before it adds the name.
 */
#include "engine/runtime/awaited_images.h"

#include <algorithm>

#include "engine/textures/texture.h"

namespace tiara {
namespace {

class AwaitedImages : public RenderTarget {
public:
    AwaitedImages(const AssetSource& assets, Size design) : assets_(assets), design_(design) {}

    void draw_quad(const Quad& quad) override {
        // A quad with no opacity shows nothing, so its image is not worth waiting for.
        if (quad.opacity == 0) return;
        Box box;
        for (const Vec2& corner : quad.corners) box.add(corner);
        ask(quad.texture, box);
    }

    void draw_particles(const Texture* texture, const ParticleSprite* particles, std::size_t count,
                        bool /*additive*/) override {
        Box box;
        for (std::size_t i = 0; i < count; ++i) {
            // A turned square lies within half its diagonal of its centre.
            const float reach = particles[i].size * 0.7072f;
            box.add({particles[i].centre.x - reach, particles[i].centre.y - reach});
            box.add({particles[i].centre.x + reach, particles[i].centre.y + reach});
        }
        ask(texture, box);
    }

    std::vector<std::string> names;

private:
    struct Box {
        // The limits start inverted, so the first point sets all four. A batch without particles
        // keeps max_x at -1e30, which ask rejects.
        float min_x = 1e30f, min_y = 1e30f, max_x = -1e30f, max_y = -1e30f;
        void add(Vec2 p) {
            min_x = std::min(min_x, p.x), max_x = std::max(max_x, p.x);
            min_y = std::min(min_y, p.y), max_y = std::max(max_y, p.y);
        }
    };

    void ask(const Texture* texture, const Box& box) {
        if (!texture || texture->placeholder() || texture->renderer_data()) return;
        // Touching an edge is not enough: a box that ends at x = 0 or starts at design_.width
        // counts as outside.
        if (box.max_x <= 0 || box.max_y <= 0 || box.min_x >= design_.width || box.min_y >= design_.height) return;
        const std::string& name = texture->name();
        // The search for duplicates comes first, so assets_ is not asked again about a name
        // already listed.
        if (std::find(names.begin(), names.end(), name) == names.end() && assets_.arriving(name)) names.push_back(name);
    }

    const AssetSource& assets_;
    Size design_;
};

}  // namespace

std::vector<std::string> awaited_images(const RecordedFrame& frame, const AssetSource& assets, Size design) {
    AwaitedImages awaited(assets, design);
    frame.replay(awaited);
    return std::move(awaited.names);
}

}  // namespace tiara
