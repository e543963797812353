// The loading screen: the title's flip, the timed bar, the buttons' slide and where they lead.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/progress_bar.h"
#include "game/hello_world.h"
#include "game/lodingscreen.h"
#include "tests/game/shell_test.h"

using tiara::Vec2;

namespace {

// Steps the loading screen frame by frame on the driver's virtual clock and checks what shows,
// where touches land, and which sounds and host calls are logged. SetUp steps one frame, requires
// the running screen to be a lodingscreen and empties the logs, so a test counts only what happens
// afterwards. The run helpers carry a test to a phase, first the full bar and then the moving
// buttons, and the checks start from there. Nodes are looked up by image name in the running
// scene, so the helpers need this screen to be still in place.
class LoadingTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        driver().step(1);
        ASSERT_NE(driver().screen_as<lodingscreen>(), nullptr);
        clear_logs();
    }

    // The cast picks the progress bar out of the nodes that show the same picture. If none is a
    // bar, the test is marked failed and null comes back, so tests that keep the pointer assert it
    // first.
    tiara::ProgressBar* bar() {
        for (tiara::Node* n : nodes_with("Portrait_Pic.png"))
            if (auto* b = dynamic_cast<tiara::ProgressBar*>(n)) return b;
        ADD_FAILURE() << "no progress bar";
        return nullptr;
    }
    tiara::Node* play() { return node("Play_Button.png"); }
    tiara::Node* more() { return node("Loading_screen_More_Games_Button.png"); }

    // Runs until the bar has reached 90 % (the tick that slides the buttons in comes next).
    double run_until_full() {
        while (bar()->percentage() < 90 && driver().time() < 30) driver().step(1);
        // Returning the clock lets a test check when the bar filled. The 30 second cap ends the
        // loop if it never does.
        return driver().time();
    }
    // Runs until the play sprite starts to move in.
    void run_until_slide_starts() {
        run_until_full();
        while (play()->position() == Vec2{1200, 405} && driver().time() < 30) driver().step(1);
    }
    bool still_loading() { return driver().screen_as<lodingscreen>() != nullptr; }
};

// The drawing order and places are pinned by the screen's golden dump (screen_dumps_test).
TEST_F(LoadingTest, BuildsWithTheBarHiddenAndTheButtonsOffTheRightEdge) {
    EXPECT_FALSE(bar()->visible());
    // The window is 768 wide, so a left edge beyond that leaves no part of the button showing.
    EXPECT_GT(play()->world_box().min_x(), 768);
    EXPECT_GT(more()->world_box().min_x(), 768);
}

TEST_F(LoadingTest, TitleFlipsOpenShutAndOpenBetweenOneAndTwoAndAHalfSeconds) {
    tiara::Node* title = node("Portrait_Tittle.png");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->position(), (Vec2{547, 735}));
    struct Sample {
        double time;
        float scale_x;
    };
    // Each fold takes half a second, so 1.25 s is midway through the first opening and gives 0.5.
    // One frame changes the scale by about 1/30, which the tolerance of 0.05 covers. Times must
    // ascend because run_until only moves forward.
    for (const Sample& s : {Sample{0.5, 0}, Sample{0.98, 0}, Sample{1.25, 0.5f}, Sample{1.5, 1}, Sample{1.75, 0.5f},
                            Sample{2.0, 0}, Sample{2.25, 0.5f}, Sample{2.5, 1}, Sample{6.0, 1}}) {
        run_until(s.time);
        EXPECT_NEAR(title->scale_x(), s.scale_x, 0.05) << "at " << s.time << " s";
        EXPECT_EQ(title->scale_y(), 1.0f);
    }
}

TEST_F(LoadingTest, FirstTickShowsTheBarAtOnePercentAboutATenthAfterTheFlip) {
    tiara::ProgressBar* b = bar();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->position(), (Vec2{1, 465}));
    EXPECT_EQ(b->anchor(), (Vec2{0, 0.5f}));
    tiara::Node* title = node("Portrait_Tittle.png");
    ASSERT_NE(title, nullptr);
    std::uint64_t flip_done = 0;
    while (!b->visible() && driver().time() < 5) {
        EXPECT_EQ(b->percentage(), 0);
        driver().step(1);
        // The title is also fully open at 1.5 s, so frames up to 2 s are skipped. Only the first
        // match is stored, which marks the end of the second opening.
        if (!flip_done && driver().time() > 2 && title->scale_x() == 1.0f) flip_done = driver().director().frame_count();
    }
    EXPECT_NEAR(driver().time(), 2.6, 0.04);
    ASSERT_NE(flip_done, 0u);
    EXPECT_EQ(driver().director().frame_count() - flip_done, 6u);  // 0.1 s at 60 frames a second
    EXPECT_EQ(b->percentage(), 1);
    // It grows in height only, from the picture's bottom edge upward.
    const tiara::Rect shown = b->revealed_fraction();
    EXPECT_FLOAT_EQ(shown.x, 0);
    EXPECT_FLOAT_EQ(shown.y, 0);
    EXPECT_FLOAT_EQ(shown.width, 1);
    EXPECT_NEAR(shown.height, 0.01, 1e-5);
}

TEST_F(LoadingTest, BarGainsOnePercentATickAndStopsAtNinety) {
    tiara::ProgressBar* b = bar();
    ASSERT_NE(b, nullptr);
    // The bar shows 1 % at about 2.6 s and gains a point every 0.1 s, so 40 % comes 39 ticks
    // later, at 6.5 s. Reading at 6.55 s falls between two ticks. By the same sum 90 % is due at
    // 2.6 + 8.9 = 11.5 s.
    run_until(6.55);
    EXPECT_EQ(b->percentage(), 40);
    EXPECT_NEAR(run_until_full(), 11.5, 0.05);
    driver().run_for(20);
    EXPECT_EQ(b->percentage(), 90);
    EXPECT_TRUE(b->visible());
    EXPECT_TRUE(still_loading());  // no automatic move on
}

TEST_F(LoadingTest, ButtonsSlideInWithAnOvershootAndSettle) {
    struct Case {
        const char* image;
        Vec2 from, to;
    };
    run_until_full();
    for (const Case& c : {Case{"Play_Button.png", {1200, 405}, {657, 405}},
                          Case{"Loading_screen_More_Games_Button.png", {1500, 120}, {657, 228}}}) {
        EXPECT_EQ(node(c.image)->position(), c.from) << c.image;
    }
    // The seeds lie outside any real position, so the first frame replaces them. Extremes are
    // gathered on every frame because the overshoot is gone once the buttons settle. Only More
    // Games also rises, from 120 to 228, so only its height is followed.
    float play_min_x = 1e9f, more_min_x = 1e9f, more_max_y = -1e9f;
    const double start = driver().time();
    while (driver().time() < start + 1.3) {
        driver().step(1);
        play_min_x = std::min(play_min_x, play()->position().x);
        more_min_x = std::min(more_min_x, more()->position().x);
        more_max_y = std::max(more_max_y, more()->position().y);
    }
    // Back-out easing runs past the target before settling on it.
    EXPECT_LT(play_min_x, 650);
    EXPECT_LT(more_min_x, 650);
    EXPECT_GT(more_max_y, 229);
    EXPECT_EQ(play()->position(), (Vec2{657, 405}));
    EXPECT_EQ(more()->position(), (Vec2{657, 228}));
}

TEST_F(LoadingTest, MoreGamesKeepsPulsing) {
    tiara::Node* m = more();
    ASSERT_NE(m, nullptr);
    // Both seeds lie outside the pulse and are replaced on the first frame. A button that stayed
    // still would fail the upper check, as 1.0 is ten tolerances away from 1.02.
    float low = 10, high = 0;
    while (driver().time() < 14) {
        driver().step(1);
        low = std::min(low, m->scale_x());
        high = std::max(high, m->scale_x());
    }
    EXPECT_NEAR(low, 1.0f, 0.002);
    EXPECT_NEAR(high, 1.02f, 0.002);
}

TEST_F(LoadingTest, NothingCanBeHitBeforeTheButtonsSlideIn) {
    // The first two points are where the buttons will settle, the third is the middle of the
    // window, and the last two lie at the right edge on the rows where the buttons wait.
    const std::vector<Vec2> points{{657, 405}, {657, 228}, {384, 512}, {760, 405}, {760, 120}};
    // These moments fall in the flip, just before the bar appears, while it fills, and just before
    // it reaches 90 %. The logs are not cleared in between, so one check at the end covers them
    // all.
    for (double when : {1.2, 2.55, 6.0, 11.4}) {
        run_until(when);
        for (Vec2 p : points) driver().tap(p);
        driver().key_release();
    }
    EXPECT_TRUE(still_loading());
    EXPECT_TRUE(sounds().empty());
    EXPECT_TRUE(host_calls().empty());
    EXPECT_FALSE(driver().ended());
}

TEST_F(LoadingTest, PlayLeadsToTheTitleScreenWithoutSoundOrHostCall) {
    run_until_slide_starts();
    driver().run_for(1.1);
    clear_logs();
    driver().tap(centre_of(*play()));
    ASSERT_NE(driver().screen_as<HelloWorld>(), nullptr);
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(host_calls(), (std::vector<std::string>{"Hide_Box"}));  // the title screen's own build
}

TEST_F(LoadingTest, PlayWorksWhileStillSlidingOnceInsideTheWindow) {
    run_until_slide_starts();
    driver().run_for(0.25);
    const tiara::Rect box = play()->world_box();
    ASSERT_LT(box.min_x(), 760);
    ASSERT_GT(box.max_x(), 768);  // not yet settled: part of it is still beyond the right edge
    // The point is halfway between the button's left edge and 767, so it is on the button and
    // inside the window: a left edge at 700 gives 733.5.
    driver().tap({(box.min_x() + 767) / 2, box.y + box.height / 2});
    EXPECT_NE(driver().screen_as<HelloWorld>(), nullptr);
}

TEST_F(LoadingTest, MoreGamesPlaysTheTapSoundAndAsksTheHostEveryTime) {
    run_until_slide_starts();
    driver().run_for(1.1);
    clear_logs();
    for (int i = 0; i < 3; ++i) driver().tap(centre_of(*more()));
    EXPECT_EQ(effects(), (std::vector<std::string>(3, "Button_Click.mp3")));
    EXPECT_EQ(host_calls(), (std::vector<std::string>(3, "Show_More_Games")));
    EXPECT_TRUE(still_loading());
}

TEST_F(LoadingTest, TouchesOffTheButtonsAndKeysAreIgnoredOnceTheButtonsAreIn) {
    run_until_slide_starts();
    driver().run_for(1.1);
    clear_logs();
    // The point is chosen after the slide, since point_off tests the boxes as they stand at the
    // time of the call.
    const Vec2 off = point_off({"Play_Button.png", "Loading_screen_More_Games_Button.png"});
    driver().tap(off);
    driver().drag(off, {off.x + 200, off.y - 300}, 0.3);
    driver().key_release(tiara::KeyCode::back);
    driver().key_release(tiara::KeyCode::menu);
    driver().step(1);
    EXPECT_TRUE(still_loading());
    EXPECT_TRUE(sounds().empty());
    EXPECT_TRUE(host_calls().empty());
    EXPECT_FALSE(driver().ended());
}

TEST_F(LoadingTest, RepeatedPlayTapsBeforeTheSceneChangesLeaveOneWorkingTitleScreen) {
    run_until_slide_starts();
    driver().run_for(1.1);
    const Vec2 p = centre_of(*play());
    // No frame is stepped between the presses, so all three arrive while the first change of
    // screen is still pending. The step after the loop carries it out.
    for (int i = 0; i < 3; ++i) {
        driver().touch_down(p);
        driver().touch_up(p);
    }
    driver().step(1);
    ASSERT_NE(driver().screen_as<HelloWorld>(), nullptr);
    clear_logs();
    // The welcome is due 1.3 s after a title screen starts, so two seconds are enough to hear it
    // and any duplicate.
    driver().run_for(2);
    // Only the title screen that runs plays its welcome; the ones replaced while pending stay silent.
    EXPECT_EQ(effects(), (std::vector<std::string>{"welcome.mp3"}));
}

}  // namespace
