// The cost of one headless frame step of a busy scene, against a floor: a plain loop that only
// computes the same nodes' transforms and boxes. Both run in one process, so compare the ratio.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/particles/particle_system.h"
#include "engine/runtime/director.h"
#include "engine/render/render_target.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"

namespace {

using namespace tiara;

constexpr int node_count = 300;

Bytes png_header(int w, int h) {
    Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (int v : {w, h})
        for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<std::uint8_t>((v >> s) & 0xFF));
    return b;
}

const char* const stream_plist = R"(<plist><dict>
  <key>textureFileName</key><string>dot.png</string>
  <key>maxParticles</key><integer>120</integer>
  <key>emissionRate</key><real>120</real>
  <key>lifespan</key><real>1</real>
  <key>speed</key><real>80</real>
  <key>angleVariance</key><real>180</real>
  <key>gravityY</key><real>-50</real>
</dict></plist>)";

// A scene of 300 sprites (some nested), 50 running actions, 10 timers and two particle streams.
struct BusyScene {
    MemoryAssetSource assets;
    std::vector<Sprite*> sprites;

    BusyScene() {
        assets.put("sprite.png", png_header(64, 48));
        assets.put("dot.png", png_header(8, 8));
        assets.put("stream.plist", std::string(stream_plist));
        Director& d = Director::make_current(assets);
        d.set_view(View::create("bench"));
        d.view()->set_design_resolution({768, 1024}, ResolutionPolicy::show_all);

        auto scene = Scene::create();
        auto layer = std::make_unique<Layer>("Bench");
        layer->init();
        Layer* l = layer.get();
        scene->add_child(std::move(layer));
        for (int i = 0; i < node_count; ++i) {
            Node* parent = (i % 10 == 9) ? static_cast<Node*>(sprites[static_cast<std::size_t>(i - 1)]) : l;
            Sprite* s = parent->add_child(Sprite::create("sprite.png"), i % 3);
            s->set_position(static_cast<float>(i % 20) * 38, static_cast<float>(i / 20) * 68);
            s->set_rotation(static_cast<float>(i % 7) * 5);
            sprites.push_back(s);
        }
        namespace act = tiara::actions;
        for (int i = 0; i < 50; ++i)
            sprites[static_cast<std::size_t>(i)]->run_action(
                act::repeat_forever(act::sequence(act::move_to(0.5, {100, 100}), act::scale_to(0.5, 1.2f))));
        for (int i = 0; i < 10; ++i)
            sprites[static_cast<std::size_t>(100 + i)]->schedule("tick", [](float) {}, 0.1f);
        for (const float x : {200.0f, 500.0f}) l->add_child(ParticleSystem::create("stream.plist"))->set_position(x, 500);
        d.replace_scene(std::move(scene));
        for (int i = 0; i < 120; ++i) d.step_frame();  // streams at full flow
    }
    ~BusyScene() { Director::destroy_current(); }
};

class NullTarget : public RenderTarget {
public:
    void draw_quad(const Quad& q) override { benchmark::DoNotOptimize(q.corners[0]); }
    void draw_particles(const Texture*, const ParticleSprite* p, std::size_t, bool) override {
        benchmark::DoNotOptimize(p);
    }
};

void BM_FrameStep(benchmark::State& state) {
    BusyScene busy;
    for (auto _ : state) Director::instance().step_frame();
}
BENCHMARK(BM_FrameStep);

// The step plus a walk of the whole tree computing every world transform (what a renderer adds).
void BM_FrameStepAndTreeWalk(benchmark::State& state) {
    BusyScene busy;
    NullTarget target;
    for (auto _ : state) {
        Director::instance().step_frame();
        Director::instance().draw(target);
    }
}
BENCHMARK(BM_FrameStepAndTreeWalk);

// The floor: only the 300 nodes' world transforms and boxes.
void BM_TransformFloor(benchmark::State& state) {
    BusyScene busy;
    for (auto _ : state) {
        for (Sprite* s : busy.sprites) {
            const Affine world = s->node_to_world();
            benchmark::DoNotOptimize(world);
            benchmark::DoNotOptimize(s->bounding_box());
        }
    }
}
BENCHMARK(BM_TransformFloor);

}  // namespace

BENCHMARK_MAIN();
