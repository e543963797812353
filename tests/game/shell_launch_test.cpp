// Launch, the start-up hook and the application lifecycle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/application.h"
#include "engine/runtime/view.h"
#include "game/game_app.h"
#include "game/lodingscreen.h"
#include "game/native_start.h"
#include "tests/game/shell_test.h"

using tiara::Director;

namespace {

// Checks what a launch does and in which order: the loading scene is requested, then the host
// calls go out, then the music starts. The fixture has already launched the game when a test body
// begins, so some tests read that launch's logs directly, while others clear or overwrite state
// and launch again. The lifecycle test uses the same running game to show that time stands still
// in the background.
class LaunchTest : public ShellTest {};

TEST_F(LaunchTest, LaunchRequestsBannerAndCrossPromotionAndStartsLoopingMusicBeforeTheFirstFrame) {
    EXPECT_EQ(host_calls(), (std::vector<std::string>{"Show_Banner_Top", "Show_Cross_Full_AD"}));
    for (const host::HostRequest& r : host().requests()) EXPECT_EQ(r.class_path, "com/brightpost/brightpostsdk");
    EXPECT_EQ(sounds(), (std::vector<std::string>{"music bgquorin.mp3 loop", "music_volume 0.50", "effects_volume 1.00"}));
    // No frame has run yet, so all the calls above came from the launch itself, and the loading
    // scene is only requested, not running.
    EXPECT_EQ(driver().director().frame_count(), 0u);
    EXPECT_TRUE(driver().director().has_pending_scene());

    driver().step(1);
    EXPECT_NE(driver().screen_as<lodingscreen>(), nullptr);
}

TEST_F(LaunchTest, LoadingSceneIsRequestedBeforeTheHostCallsAndTheHostCallsComeBeforeTheMusic) {
    driver().step(1);  // the first launch's scene is now running, nothing is pending
    clear_logs();
    // A snapshot taken at each host call. Scene, host and sound records are kept apart, so their
    // relative order can only be seen from inside the call.
    struct Seen {
        std::string method;
        bool scene_pending;
        std::size_t sound_calls;
    };
    std::vector<Seen> seen;
    host().set_observer([&](const host::HostRequest& r) {
        seen.push_back({r.method, driver().director().has_pending_scene(), driver().audio().calls().size()});
    });

    ASSERT_TRUE(tiara::launch_application(tiara_native_start));
    // The observer refers to the local vector, so it must not outlive this test.
    host().set_observer(nullptr);

    // Must stop the test on a wrong count, since the next lines index both entries.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].method, "Show_Banner_Top");
    EXPECT_EQ(seen[1].method, "Show_Cross_Full_AD");
    for (const Seen& s : seen) {
        EXPECT_TRUE(s.scene_pending) << s.method;
        EXPECT_EQ(s.sound_calls, 0u) << s.method;
    }
    EXPECT_EQ(sounds(), (std::vector<std::string>{"music bgquorin.mp3 loop", "music_volume 0.50", "effects_volume 1.00"}));
    driver().step(1);
    EXPECT_NE(driver().screen_as<lodingscreen>(), nullptr);
}

TEST_F(LaunchTest, ViewIsConfiguredForThePortraitDesign) {
    const Director& d = driver().director();
    ASSERT_NE(d.view(), nullptr);
    EXPECT_EQ(d.view()->design_size(), (tiara::Size{768, 1024}));
    EXPECT_EQ(d.view()->policy(), tiara::ResolutionPolicy::show_all);
    EXPECT_EQ(d.window_size(), (tiara::Size{768, 1024}));
    EXPECT_FALSE(d.display_stats());
    // The expected value is a float widened to double. The double 1.0 / 60 differs from it in the
    // later digits and would fail this exact comparison.
    EXPECT_EQ(d.animation_interval(), static_cast<double>(0.016666668f));
}

TEST_F(LaunchTest, CreatesMyGameViewOnlyWhenTheHostSuppliedNone) {
    struct Case {
        bool host_view;
        std::string title;
    };
    for (const Case& c : {Case{false, "My Game"}, Case{true, "Host view"}}) {
        SCOPED_TRACE(c.title);
        Director& d = driver().director();
        // Switched on beforehand, so the false expected at the end can only come from the launch.
        d.set_display_stats(true);
        // The title tells which view is in use after the launch. The host's view has another size,
        // 1080 x 1920, yet must end up with the same 768 x 1024 design as the one the game
        // creates.
        d.set_view(c.host_view ? tiara::View::create("Host view", {1080, 1920}) : nullptr);
        ASSERT_TRUE(tiara::launch_application(tiara_native_start));
        ASSERT_NE(d.view(), nullptr);
        EXPECT_EQ(d.view()->title(), c.title);
        EXPECT_EQ(d.view()->design_size(), (tiara::Size{768, 1024}));
        EXPECT_EQ(d.window_size(), (tiara::Size{768, 1024}));
        EXPECT_FALSE(d.display_stats());
    }
}

TEST_F(LaunchTest, AsksForEightBitColourAlphaAndStencilWithA24BitDepth) {
    // Zeroed first, so the values read back cannot be left over from the fixture's launch.
    tiara::View::set_context_attributes({0, 0, 0, 0, 0, 0});
    ASSERT_NE(tiara::Application::instance(), nullptr);
    tiara::Application::instance()->init_context_attributes();
    const tiara::ContextAttributes a = tiara::View::context_attributes();
    EXPECT_EQ((std::vector<int>{a.red_bits, a.green_bits, a.blue_bits, a.alpha_bits, a.depth_bits, a.stencil_bits}),
              (std::vector<int>{8, 8, 8, 8, 24, 8}));
}

TEST_F(LaunchTest, SecondStartUpHookCallReplacesTheApplicationAndLogsOneLine) {
    testing::internal::CaptureStderr();
    tiara_native_start(nullptr);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(log, "D/main: tiara_native_start\n");

    // The cast checks that the current application is the game's own type, and gives access to its
    // launch step, which is then called directly to show that the replacement works.
    auto* app = dynamic_cast<GameApp*>(tiara::Application::instance());
    ASSERT_NE(app, nullptr);
    clear_logs();
    EXPECT_TRUE(app->on_launch_finished());
    EXPECT_EQ(host_calls(), (std::vector<std::string>{"Show_Banner_Top", "Show_Cross_Full_AD"}));
}

TEST_F(LaunchTest, BackgroundFreezesTheFrameLoopWithoutAnyAudioCall) {
    driver().run_for(1.2);
    clear_logs();
    tiara::Node* title = node("Portrait_Tittle.png");
    ASSERT_NE(title, nullptr);
    const double time = driver().time();
    // Taken while the title is still growing, so a frozen loop keeps this exact value and a
    // resumed one exceeds it.
    const float scale = title->scale_x();

    driver().enter_background();
    EXPECT_FALSE(driver().director().animating());
    // Thirty steps would normally move the clock; in the background neither time nor scale may
    // change at all, hence the exact comparisons.
    driver().step(30);
    EXPECT_EQ(driver().time(), time);
    EXPECT_EQ(title->scale_x(), scale);

    driver().enter_foreground();
    EXPECT_TRUE(driver().director().animating());
    driver().step(6);
    EXPECT_GT(driver().time(), time);
    EXPECT_GT(title->scale_x(), scale);  // the flip resumes where it stood
    EXPECT_TRUE(sounds().empty());
    EXPECT_TRUE(host_calls().empty());
}

}  // namespace
