/*
 * Checks the boxes nodes report once anchor, scale, rotation and parents are applied, and the
 * mapping between window points and design points. Box tests use sprites whose images are bare
 * headers of a known size. View tests repeat one set of checks over several windows, each showing
 * the whole design; y runs down in the window and up in the design.
 */
#include <cmath>

#include "engine/runtime/view.h"
#include "engine/scene/node.h"
#include "engine/scene/sprite.h"
#include "tests/engine/engine_fixture.h"

namespace tiara::test {
namespace {

void expect_box(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}

class BoundingBox : public EngineTest {};

TEST_F(BoundingBox, FollowsAnchorScaleAndRotation) {
    add_image("card.png", 100, 50);
    auto s = Sprite::create("card.png");
    s->set_position(200, 300);
    // The anchor sits at the position: 200 - 100 / 2 = 150 and 300 - 50 / 2 = 275.
    expect_box(s->bounding_box(), 150, 275, 100, 50);  // centred by default

    s->set_anchor({0, 0});
    expect_box(s->bounding_box(), 200, 300, 100, 50);

    s->set_anchor({0.5f, 0.5f});
    s->set_scale(2.0f, 0.5f);
    expect_box(s->bounding_box(), 100, 287.5f, 200, 25);

    s->set_scale(1);
    s->set_rotation(90);  // a quarter turn swaps width and height about the anchor
    expect_box(s->bounding_box(), 175, 250, 50, 100);

    s->set_rotation(45);
    // At 45 degrees width and height add equally to both extents, (100 + 50) / 1.414, or about
    // 106.07, so the box is square.
    const float side = (100 + 50) / std::sqrt(2.0f);
    expect_box(s->bounding_box(), 200 - side / 2, 300 - side / 2, side, side);

    // Clockwise: turned about its lower-left corner, the card hangs below it.
    s->set_anchor({0, 0});
    s->set_rotation(90);
    // The 100 long edge now runs down from y 300 to 200 and the 50 edge runs right from x 200. A
    // counter-clockwise turn would give x 150 and y 300 instead.
    expect_box(s->bounding_box(), 200, 200, 50, 100);
}

TEST_F(BoundingBox, UnchangedByMirroringAndVisibility) {
    add_image("card.png", 100, 50);
    auto s = Sprite::create("card.png");
    s->set_position(10, 20);
    s->set_scale(0.5f);
    const Rect before = s->bounding_box();
    s->set_flipped_x(true);
    s->set_visible(false);
    // A hidden sprite still reports its full box, and mirroring must not give a negative width.
    expect_box(s->bounding_box(), before.x, before.y, before.width, before.height);
}

TEST_F(BoundingBox, WorldBoxComposesParents) {
    add_image("dot.png", 10, 10);
    auto parent = std::make_unique<Node>();
    parent->set_position(100, 100);
    parent->set_scale(2);
    Sprite* child = parent->add_child(Sprite::create("dot.png"));
    child->set_position(5, 5);
    // The box is in the parent's coordinates: centre 5 less half of 10 is 0. The world box doubles
    // that and adds the parent's 100.
    expect_box(child->bounding_box(), 0, 0, 10, 10);
    expect_box(child->world_box(), 100, 100, 20, 20);
}

struct ShowAllCase {
    Size window;
    float scale;
    Rect viewport;
};

class ShowAll : public ::testing::TestWithParam<ShowAllCase> {};

TEST_P(ShowAll, ConvertsViewPointsToDesign) {
    const ShowAllCase c = GetParam();
    auto view = View::create("v", c.window);
    view->set_design_resolution({768, 1024}, ResolutionPolicy::show_all);
    // Both axes share one scale, the smaller of the two window-to-design ratios, so the design is
    // never stretched or cut.
    EXPECT_FLOAT_EQ(view->scale_x(), c.scale);
    EXPECT_FLOAT_EQ(view->scale_y(), c.scale);
    expect_box(view->viewport(), c.viewport.x, c.viewport.y, c.viewport.width, c.viewport.height);
    EXPECT_EQ(view->visible_size(), (Size{768, 1024}));

    // The viewport's top-left pixel is the design's top-left corner; its bottom-right the origin's
    // opposite corner; the centre maps to the centre.
    const Vec2 top_left = view->to_design({c.viewport.x, c.viewport.y});
    EXPECT_NEAR(top_left.x, 0, 1e-3);
    EXPECT_NEAR(top_left.y, 1024, 1e-3);
    const Vec2 centre = view->to_design({c.window.width / 2, c.window.height / 2});
    EXPECT_NEAR(centre.x, 384, 1e-3);
    EXPECT_NEAR(centre.y, 512, 1e-3);
    const Vec2 bottom_right = view->to_design({c.viewport.max_x(), c.viewport.max_y()});
    EXPECT_NEAR(bottom_right.x, 768, 1e-3);
    EXPECT_NEAR(bottom_right.y, 0, 1e-3);
    // A point in the border lies outside the design area.
    const Vec2 border = view->to_design({0, 0});
    // The last clause lets through a window that the design fills exactly, where (0, 0) is a
    // corner and not border.
    EXPECT_TRUE(border.x < 0 || border.y > 1024 || (c.viewport.x == 0 && c.viewport.y == 0));
    // Round trip.
    const Vec2 back = view->to_view(view->to_design({123, 456}));
    EXPECT_NEAR(back.x, 123, 1e-2);
    EXPECT_NEAR(back.y, 456, 1e-2);
}

// For the tall phone, 1080 / 768 = 1.40625 is below 1920 / 1024 = 1.875, so the viewport is 1080
// by 1440 with bands of 240. The landscape window takes 768 / 1024 = 0.75, giving 576 by 768 with
// bands of 224.
INSTANTIATE_TEST_SUITE_P(Windows, ShowAll,
                         ::testing::Values(
                             // Tall phone: width limits, bands above and below.
                             ShowAllCase{{1080, 1920}, 1080.0f / 768, {0, (1920 - 1024 * 1080.0f / 768) / 2, 1080, 1024 * 1080.0f / 768}},
                             // Landscape window: height limits, bands left and right.
                             ShowAllCase{{1024, 768}, 0.75f, {(1024 - 576) / 2.0f, 0, 576, 768}},
                             ShowAllCase{{768, 1024}, 1.0f, {0, 0, 768, 1024}}));

}  // namespace
}  // namespace tiara::test
