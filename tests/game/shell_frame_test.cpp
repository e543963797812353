// The frame every screen shares, checked where the launch configuration cannot show it: a design
// size other than 768 x 1024, so that the screen scale is not 1.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/view.h"
#include "engine/scene/menu.h"
#include "game/dressup_section.h"
#include "game/hello_world.h"
#include "game/level_screen.h"
#include "game/makeup_section.h"
#include "tests/game/shell_test.h"

namespace {

class FrameTest : public ShellTest {};

// A screen whose build fails.
class unbuildable_section : public ScreenLayer {
public:
    unbuildable_section() : ScreenLayer("unbuildable_section") {}
    static tiara::Result<std::unique_ptr<unbuildable_section>> create() { return create_screen<unbuildable_section>(); }
    static std::unique_ptr<tiara::Scene> scene() { return scene_of<unbuildable_section>(); }
    bool init() override { return false; }
};

TEST_F(FrameTest, AScreenThatFailsToBuildIsNamedAndLeavesItsSceneEmpty) {
    const tiara::Result<std::unique_ptr<unbuildable_section>> made = unbuildable_section::create();
    ASSERT_FALSE(made);
    EXPECT_EQ(made.error().message(), "the screen 'unbuildable_section' failed to build");

    ::testing::internal::CaptureStderr();
    const std::unique_ptr<tiara::Scene> scene = unbuildable_section::scene();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "tiara: the screen 'unbuildable_section' failed to build\n");
    EXPECT_TRUE(scene->children_in_order().empty());
}

// A fractional design value is itself the multiplier: X * sx in double precision, then rounded
// once. Each size is one at which scaling the value's nearest float instead lands one step off.
TEST_F(FrameTest, MoreGamesMenuIsPlacedByTheExactDesignValueTimesTheScreenScale) {
    struct Case {
        const char* screen;
        std::function<void()> open;
        tiara::Size design_size;
        double x, y;
    };
    const std::vector<Case> cases{
        {"HelloWorld", [this] { open_screen<HelloWorld>(); }, {540, 720}, 545.999023, 195.000168},
        {"level_screen", [this] { open_screen<level_screen>(); }, {606, 808}, 680.998962, 89.000237},
        {"makeup_section", [this] { open_screen<makeup_section>(); }, {576, 768}, 56.999359, 759.999878},
        {"dressup_section", [this] { open_screen<dressup_section>(); }, {576, 768}, 607.999084, 877.999817},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        driver().director().view()->set_design_resolution(c.design_size, tiara::ResolutionPolicy::show_all);
        c.open();
        ASSERT_NE(driver().screen(), nullptr);
        ASSERT_EQ(driver().screen()->class_name(), c.screen);
        const float sx = c.design_size.width / 768.0f;
        const float sy = c.design_size.height * (1.0f / 1024.0f);
        ASSERT_NE(sx, 1.0f);
        tiara::Node* more = node("more_one_More.png");
        ASSERT_NE(more, nullptr);
        EXPECT_EQ(more->parent()->position(), (tiara::Vec2{static_cast<float>(c.x * sx), static_cast<float>(c.y * sy)}));
    }
}

}  // namespace
