/*
 * Builds small scenes and checks what the engine makes of them: draw order, quad corners, scene
 * replacement, entering, progress bars and the text dump. Most tests hang nodes under the layer
 * from run_layer_scene(), then either draw into a recording target or read the nodes back, so no
 * pixels are compared. A scene handed to replace_scene() takes over only at the next step(), which
 * is why those tests step before looking at the result.
 */
#include <cstdio>
#include <limits>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/render/render_target.h"
#include "engine/scene/scene_dump.h"
#include "engine/scene/progress_bar.h"
#include "engine/scene/sprite.h"
#include "engine/textures/texture.h"
#include "tests/engine/engine_fixture.h"

namespace tiara::test {
namespace {

// Records which textures are drawn, in order.
class DrawLog : public RenderTarget {
public:
    // The texture is dereferenced without a check, so each quad drawn into this log must have one.
    void draw_quad(const Quad& q) override {
        names.push_back(q.texture->name());
        quads.push_back(q);
    }
    // A whole batch becomes one entry, such as "a.pngx12" for twelve particles. The texture may be
    // null here, unlike for quads.
    void draw_particles(const Texture* t, const ParticleSprite*, std::size_t count, bool) override {
        names.push_back((t ? t->name() : "untextured") + "x" + std::to_string(count));
    }
    // Both lists grow across draws, so a test that draws twice clears the one it reads in between.
    // Particle batches enter names alone, so the two lists share indices only while no particles
    // are drawn.
    std::vector<std::string> names;
    std::vector<Quad> quads;
};

class SceneGraph : public EngineTest {};

TEST_F(SceneGraph, DrawsNegativeChildrenThenSelfThenOthersInZThenInsertionOrder) {
    for (const char* n : {"parent.png", "minus.png", "zero_a.png", "zero_b.png", "two.png", "one.png"}) add_image(n, 4, 4);
    Layer* layer = run_layer_scene();
    Sprite* parent = layer->add_child(Sprite::create("parent.png"));
    parent->add_child(Sprite::create("two.png"), 2);
    Sprite* zero_a = parent->add_child(Sprite::create("zero_a.png"), 0);
    parent->add_child(Sprite::create("minus.png"), -1);
    Sprite* one = parent->add_child(Sprite::create("one.png"), 1);
    parent->add_child(Sprite::create("zero_b.png"), 0);
    // Shares its image with the visible zero_b.png, so drawing it by mistake would put that name
    // in the log twice.
    Sprite* hidden = parent->add_child(Sprite::create("zero_b.png"), 0);
    hidden->set_visible(false);

    DrawLog log;
    director().draw(log);
    EXPECT_EQ(log.names, (std::vector<std::string>{"minus.png", "parent.png", "zero_a.png", "zero_b.png", "one.png", "two.png"}));

    // Changing z moves a node after its new equals, even those added after it; setting the z it
    // has keeps its place.
    zero_a->set_z_order(1);
    // This node already has z 1, so it must stay ahead of zero_a, which has just joined that z. If
    // the call moved it, the two would come out the other way round.
    one->set_z_order(1);
    log.names.clear();
    director().draw(log);
    EXPECT_EQ(log.names,
              (std::vector<std::string>{"minus.png", "parent.png", "zero_b.png", "one.png", "zero_a.png", "two.png"}));
}

// The sprite is 100 wide and centred on x = 100, so its box runs from 50 to 150. Mirrored, corner
// 0 goes to 150 and corner 1 to 50: the ends trade places and the width stays 100.
TEST_F(SceneGraph, MirroringSwapsTheQuadsCornersButNotItsBox) {
    add_image("face.png", 100, 50);
    Layer* layer = run_layer_scene();
    Sprite* s = layer->add_child(Sprite::create("face.png"));
    s->set_position(100, 100);
    s->set_flipped_x(true);
    DrawLog log;
    director().draw(log);
    ASSERT_EQ(log.quads.size(), 1u);
    // The texture's left edge is drawn on the right.
    EXPECT_FLOAT_EQ(log.quads[0].corners[0].x, 150);
    EXPECT_FLOAT_EQ(log.quads[0].corners[1].x, 50);
}

TEST_F(SceneGraph, ReplacementIsDeferredAndReleasesTheOldScene) {
    add_image("a.png", 4, 4);
    struct Probe : Node {
        explicit Probe(int& deaths) : deaths_(deaths) {}
        ~Probe() override { ++deaths_; }
        // Refers to the test's local counter, so the node has to die before the test returns; the
        // step() below sees to that.
        int& deaths_;
    };
    int deaths = 0;
    Layer* layer = run_layer_scene();
    Node* probe = layer->add_child(std::make_unique<Probe>(deaths));
    // The action and the timer are there to be left behind: the zero counts at the end show that
    // both went with the old scene.
    probe->run_action(actions::move_to(10, {100, 100}));
    int ticks = 0;
    probe->schedule("tick", [&](float) { ++ticks; }, 0);
    layer->add_child(Sprite::create("a.png"));

    auto next = Scene::create();
    // Taken before the move, which leaves next empty, so that the running scene can still be
    // compared with it.
    Scene* next_raw = next.get();
    director().replace_scene(std::move(next));
    EXPECT_NE(director().running_scene(), next_raw);  // not yet
    EXPECT_EQ(deaths, 0);
    step();
    EXPECT_EQ(director().running_scene(), next_raw);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(ticks, 0);  // the old scene's timers never ran in the frame that replaced it
    EXPECT_EQ(director().scheduler().count(), 0u);
    EXPECT_EQ(director().actions().count(), 0u);
    EXPECT_EQ(director().events().listener_count(), 0u);
}

TEST_F(SceneGraph, ANodeMayAddSiblingsWhenItsSceneStartsRunning) {
    // Builds its neighbours on entering, as a screen may: enough of them to move the parent's list.
    struct Builder : Node {
        // Thirty-two additions can make the parent's child list reallocate while the scene is
        // still entering its children. Walking that list with a plain iterator would then read
        // freed memory.
        void on_enter() override {
            for (int i = 0; i < 32; ++i) added.push_back(parent()->add_child(std::make_unique<Node>()));
        }
        std::vector<Node*> added;
    };
    auto scene = Scene::create();
    Builder* builder = scene->add_child(std::make_unique<Builder>());
    // Comes after the builder in the list, so it is entered only if the walk survives the
    // additions made before its turn.
    Node* next = scene->add_child(std::make_unique<Node>());
    director().replace_scene(std::move(scene));
    step();
    EXPECT_TRUE(next->running());
    ASSERT_EQ(builder->added.size(), 32u);
    for (const Node* n : builder->added) EXPECT_TRUE(n->running());
}

TEST_F(SceneGraph, ProgressBarRevealsFromItsMidpointAlongItsRate) {
    add_image("bar.png", 200, 100);
    auto bar = ProgressBar::create(Sprite::create("bar.png"));
    bar->set_midpoint({1, -1});  // clamped to (1, 0)
    EXPECT_EQ(bar->midpoint(), (Vec2{1, 0}));
    // With a rate of 0 along x the bar is always full width, and the percentage acts on the height
    // alone.
    bar->set_bar_change_rate({0, 1});
    bar->set_percentage(25);
    const Rect part = bar->revealed_fraction();
    EXPECT_FLOAT_EQ(part.x, 0);
    EXPECT_FLOAT_EQ(part.width, 1);  // full width
    EXPECT_FLOAT_EQ(part.y, 0);      // from the bottom edge
    EXPECT_FLOAT_EQ(part.height, 0.25f);
    bar->set_percentage(150);
    EXPECT_FLOAT_EQ(bar->percentage(), 100);

    bar->set_midpoint({0.5f, 0.5f});
    bar->set_bar_change_rate({1, 0});
    bar->set_percentage(50);
    // Half the width is revealed around x = 0.5, so the strip runs from 0.25 to 0.75 with equal
    // gaps on both sides.
    EXPECT_FLOAT_EQ(bar->revealed_fraction().x, 0.25f);  // grows out from the centre
    EXPECT_FLOAT_EQ(bar->revealed_fraction().width, 0.5f);
}

TEST_F(SceneGraph, ProgressBarDrawsOnlyTheRevealedPartOfItsSprite) {
    add_image("bar.png", 200, 100);
    Layer* layer = run_layer_scene();
    ProgressBar* bar = layer->add_child(ProgressBar::create(Sprite::create("bar.png")));
    bar->set_position(300, 400);  // content from (200, 350) to (400, 450)
    bar->set_midpoint({0, 0});
    bar->set_bar_change_rate({0, 1});
    bar->set_percentage(25);
    DrawLog log;
    director().draw(log);
    ASSERT_EQ(log.quads.size(), 1u);
    const Quad& q = log.quads[0];
    EXPECT_EQ(q.texture->name(), "bar.png");
    // The source rectangle is a fraction of the texture, not pixels: 0.25 here, while the drawn
    // height is 25.
    EXPECT_FLOAT_EQ(q.source.height, 0.25f);
    EXPECT_EQ(q.corners[0], (Vec2{200, 350}));
    // The corner opposite corner 0. A quarter of the 100 high content is 25, so the top edge is at
    // 350 + 25 = 375.
    EXPECT_EQ(q.corners[2], (Vec2{400, 375}));  // the bottom quarter only

    // An empty bar must send no quad at all, not one of zero height.
    bar->set_percentage(0);
    log.quads.clear();
    director().draw(log);
    EXPECT_TRUE(log.quads.empty());
}

TEST_F(SceneGraph, DumpListsEveryNodeIndentedInDrawOrder) {
    add_image("a.png", 10, 20);
    Layer* layer = run_layer_scene();
    Sprite* s = layer->add_child(Sprite::create("a.png"), 3);
    s->set_position(100, 200);
    // Drawing skips a hidden node, but the dump must still list it, with visible=0.
    s->set_visible(false);
    const std::string dump = dump_tree(*director().running_scene());
    EXPECT_NE(dump.find("Scene - pos=(0.000,0.000)"), std::string::npos) << dump;
    EXPECT_NE(dump.find("\n  Layer:TestLayer - "), std::string::npos) << dump;
    // Two spaces of indent per level put the sprite at four. Its box starts half its size before
    // its position: 100 - 5 = 95 and 200 - 10 = 190.
    EXPECT_NE(dump.find("\n    Sprite a.png pos=(100.000,200.000) scale=(1.000,1.000) rot=0.000 opacity=255 "
                        "visible=0 z=3 box=(95.000,190.000,10.000,20.000)\n"),
              std::string::npos)
        << dump;
}

TEST_F(SceneGraph, DumpNumbersReadAsPrintfWritesThem) {
    // Three decimals rounded from the exact value, halfway cases included; nan and inf shown.
    Layer* layer = run_layer_scene();
    Node* node = layer->add_child(std::make_unique<Node>());
    // 0.0005f is stored slightly above its decimal value and gives 0.001, while -1.0005f is stored
    // slightly nearer zero and gives -1.000. 2.0625f is an exact tie. -1e-7f keeps its sign as
    // -0.000.
    const float values[] = {0.0f, -0.0f, 0.0005f, 0.0015f, 2.0625f, -1.0005f, 123456.789f, 3e38f, -1e-7f,
                            std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::quiet_NaN(),
                            std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
    for (const float v : values) {
        node->set_rotation(v);
        const std::string dump = dump_tree(*node);
        // 3e38f is the longest case: 39 digits before the point make 49 characters with the label
        // and spaces, so 64 is enough.
        char expected[64];
        // The spaces on both sides make the search match the whole number and not just the start
        // of a longer one.
        std::snprintf(expected, sizeof expected, " rot=%.3f ", v);
        EXPECT_NE(dump.find(expected), std::string::npos) << expected << " in " << dump;
    }
}

}  // namespace
}  // namespace tiara::test
