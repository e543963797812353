// The title screen: entry, welcome and idle loops, the press pulse, the delayed move to the hub,
// and keys ending the application.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/recording_audio.h"
#include "engine/scene/menu.h"
#include "game/hello_world.h"
#include "game/level_screen.h"
#include "tests/game/shell_test.h"

using tiara::Vec2;

namespace {

// Opens the title screen directly and follows its timeline: the entry, the welcome sound, the idle
// loops, the play press that leads to level_screen, and the keys that end the application. SetUp
// keeps the screen's start in start_ and run_to counts from it, while press tests count from the
// moment of the touch. The clock only runs forward, so the steps of a test must be in time order.
// The logs already hold the Hide_Box call from the build until a test clears them.
class TitleTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_NE(open_screen<HelloWorld>(), nullptr);
        // This must directly follow open_screen, because opened_at takes exactly one frame off the
        // current time.
        start_ = opened_at();
    }
    // Runs until `seconds` after the screen started.
    void run_to(double seconds) { run_until(start_ + seconds); }
    bool on_title() { return driver().screen_as<HelloWorld>() != nullptr; }
    bool on_hub() { return driver().screen_as<level_screen>() != nullptr; }

    tiara::Node* character() { return node("main_Character.png"); }
    tiara::Node* title() { return node("Tittle_01.png"); }
    tiara::Node* play() { return node("Play.png"); }

    double start_ = 0;
};

TEST_F(TitleTest, BuildHidesTheBoxAdAndPlacesTheTrailerOffScreen) {
    EXPECT_EQ(host_calls(), (std::vector<std::string>{"Hide_Box"}));
    tiara::Node* trailer = node("loding_scr_Game_Trailor.png");
    tiara::Node* more = node("more_one_More.png");
    ASSERT_NE(trailer, nullptr);
    ASSERT_NE(more, nullptr);
    EXPECT_LT(trailer->world_box().max_x(), 0);
    EXPECT_TRUE(on_view(*more));
}

TEST_F(TitleTest, CharacterRisesTitlePopsAndPlaySpringsIntoPlace) {
    tiara::Node* c = character();
    ASSERT_NE(c, nullptr);
    // Above every other node of the screen, menus included.
    for (tiara::Node* other : driver().screen()->children_in_order()) {
        if (other == c) continue;
        EXPECT_LT(other->z_order(), c->z_order());
    }

    // Peaks are collected frame by frame, since the end values alone would not show the pop or the
    // overshoot. The loop stops at 1.2 s, before the idle loops begin to move the settled nodes at
    // 1.3 s.
    float title_peak = 0, play_peak_y = -1e9f;
    while (driver().time() < start_ + 1.2) {
        driver().step(1);
        title_peak = std::max(title_peak, title()->scale_x());
        play_peak_y = std::max(play_peak_y, play()->position().y);
    }
    EXPECT_NEAR(title_peak, 1.1f, 0.01);
    EXPECT_GT(play_peak_y, 420);  // back-out overshoot
    EXPECT_EQ(c->position(), (Vec2{233, 317}));
    EXPECT_EQ(play()->position(), (Vec2{545, 417}));
    EXPECT_FLOAT_EQ(title()->scale_x(), 1.0f);
    EXPECT_FLOAT_EQ(title()->scale_y(), 1.0f);
}

TEST_F(TitleTest, CharacterMovesAtConstantSpeed) {
    run_to(0.5);
    // The character climbs from -2000 to 317 in one second, so half a second puts it at -841.5. It
    // covers about 39 units a frame, so the tolerance of 20 is roughly half a frame.
    EXPECT_NEAR(character()->position().y, (-2000 + 317) / 2.0, 20);
    EXPECT_NEAR(character()->position().x, (283 + 233) / 2.0, 1);
}

TEST_F(TitleTest, WelcomeAtOnePointThreeSecondsThenEndlessIdleLoops) {
    run_to(1.27);
    EXPECT_TRUE(effects().empty());
    run_to(1.35);
    ASSERT_EQ(effects(), (std::vector<std::string>{"welcome.mp3"}));
    const tiara::AudioCall& welcome = driver().audio().calls().back();
    EXPECT_NEAR(welcome.time - start_, 1.3, 0.02);
    EXPECT_FALSE(welcome.loop);
    EXPECT_EQ(welcome.pitch, 1.0f);
    EXPECT_EQ(welcome.pan, 0.0f);
    EXPECT_EQ(welcome.gain, 1.0f);

    struct Sample {
        double after;  // seconds after the welcome sound
        float character_scale, play_x, title_rotation, title_scale;
    };
    // The character's scale fits a two second cycle between 1.0 and 1.02: 11.4 s is 1.4 s into a
    // cycle, so 1.02 - 0.4 * 0.02 = 1.012. Play's x fits a one second cycle between 540 and 550:
    // 0.4 s in gives 540 + 0.4 * 20 = 548. The late sample shows that the loops keep repeating
    // without drift.
    for (const Sample& s : {Sample{0.5, 1.01f, 550, 1, 1}, Sample{1.0, 1.02f, 540, 2, 1}, Sample{2.0, 1.0f, 540, -2, 1},
                            Sample{2.3, 1.006f, 546, -2, 1.1f}, Sample{11.4, 1.012f, 548, 2, 1}}) {
        run_until(welcome.time + s.after);
        SCOPED_TRACE(s.after);
        EXPECT_NEAR(character()->scale_x(), s.character_scale, 0.002);
        EXPECT_NEAR(play()->position().x, s.play_x, 1.0);
        EXPECT_EQ(play()->position().y, 417);
        // angle_gap accepts a tilt of -2 degrees whether the node reports it as -2 or as 358.
        EXPECT_LT(angle_gap(title()->rotation(), s.title_rotation), 0.3f);
        EXPECT_NEAR(title()->scale_x(), s.title_scale, 0.02);
    }
    EXPECT_EQ(effects().size(), 1u);
}

TEST_F(TitleTest, PlayPulsesWithTheTapSoundAndLeadsToTheHubHalfASecondLater) {
    run_to(1.5);
    clear_logs();
    const double touched = driver().time();
    // Only the press is sent here; the sound and the pulse must come without waiting for the
    // release.
    driver().touch_down(centre_of(*play()));
    EXPECT_EQ(effects(), (std::vector<std::string>{"Button_Click.mp3"}));
    run_until(touched + 0.1);
    EXPECT_NEAR(play()->scale_x(), 1.05f, 0.01);
    driver().touch_up(centre_of(*play()));
    run_until(touched + 0.25);
    EXPECT_NEAR(play()->scale_x(), 1.0f, 0.001);
    // The checks at 0.47 s and 0.54 s bracket the half second delay with a few frames to spare.
    run_until(touched + 0.47);
    EXPECT_TRUE(on_title());
    run_until(touched + 0.54);
    EXPECT_TRUE(on_hub());
}

TEST_F(TitleTest, SeveralPlayTouchesLeadToOneHubHalfASecondAfterTheLast) {
    run_to(1.5);
    clear_logs();
    double last = 0;
    // Touches come about 0.3 s apart, less than the half second delay. If the delay ran from the
    // first touch, the hub would appear before the loop ended, so still being on the title 0.47 s
    // after the last one shows that each touch restarts the wait.
    for (int i = 0; i < 4; ++i) {
        last = driver().time();
        driver().tap(centre_of(*play()));
        run_until(last + 0.3);
    }
    EXPECT_EQ(count(effects(), "Button_Click.mp3"), 4);
    run_until(last + 0.47);
    EXPECT_TRUE(on_title());
    run_until(last + 0.54);
    ASSERT_TRUE(on_hub());
    driver().run_for(1);
    EXPECT_EQ(count(host_calls(), "Hide_Box"), 1);  // the hub was built once
}

TEST_F(TitleTest, TouchingTheTitleOnlyPulsesIt) {
    run_to(0.9);
    clear_logs();
    const double touched = driver().time();
    driver().tap(centre_of(*title()));
    run_until(touched + 0.1);
    EXPECT_NEAR(title()->scale_x(), 1.05f, 0.01);
    // Three seconds is well past the delay a play press would need. The welcome falls within this
    // span, so the test counts tap sounds instead of expecting no effects.
    run_to(3);
    EXPECT_TRUE(on_title());
    EXPECT_EQ(count(effects(), "Button_Click.mp3"), 0);
    EXPECT_TRUE(host_calls().empty());
}

TEST_F(TitleTest, PlayTouchedDuringItsEntryLeavesBeforeTheIdleStarts) {
    run_to(0.35);
    ASSERT_LT(play()->position().y, 417);  // still rising
    const Vec2 p = centre_of(*play());
    ASSERT_FALSE(node("more_one_More.png")->world_box().contains(p));  // the menu would take it
    clear_logs();
    driver().tap(p);
    // A touch at 0.35 s makes the hub due at about 0.85 s, ahead of the welcome at 1.3 s. The two
    // further seconds then show that the pending welcome went with the title screen.
    run_to(1.1);
    ASSERT_TRUE(on_hub());
    driver().run_for(2);
    EXPECT_EQ(effects(), (std::vector<std::string>{"Button_Click.mp3"}));  // no welcome
}

class TitleKeyTest : public TitleTest, public testing::WithParamInterface<tiara::KeyCode> {};

TEST_P(TitleKeyTest, AnyKeyEndsTheApplication) {
    run_to(0.5);
    EXPECT_FALSE(driver().ended());
    // The application must have ended as soon as the key is released, with no frame stepped. At
    // 0.5 s the welcome is not yet due, so the sound log can be expected empty.
    driver().key_release(GetParam());
    EXPECT_TRUE(driver().ended());
    EXPECT_TRUE(sounds().empty());
}

INSTANTIATE_TEST_SUITE_P(EveryKey, TitleKeyTest,
                         testing::Values(tiara::KeyCode::back, tiara::KeyCode::menu, tiara::KeyCode::enter,
                                         tiara::KeyCode::space, tiara::KeyCode::none));

TEST_F(TitleTest, TouchesOffEveryButtonDoNothing) {
    // The welcome has already played by 1.5 s, so clearing the logs here lets the test demand
    // complete silence up to 3 s.
    run_to(1.5);
    clear_logs();
    const Vec2 off = point_off({"Play.png", "Tittle_01.png", "more_one_More.png", "loding_scr_Game_Trailor.png"});
    driver().tap(off);
    driver().drag(off, {off.x + 100, off.y - 400}, 0.2);
    run_to(3);
    EXPECT_TRUE(on_title());
    EXPECT_TRUE(sounds().empty());
    EXPECT_TRUE(host_calls().empty());
}

TEST_F(TitleTest, MoreGamesMenuReachesTheHostAndTheTrailerOnlyClicks) {
    run_to(1.5);
    clear_logs();
    driver().tap(centre_of(*node("more_one_More.png")));
    EXPECT_EQ(effects(), (std::vector<std::string>{"Button_Click.mp3"}));
    EXPECT_EQ(host_calls(), (std::vector<std::string>{"Show_More_Games"}));

    clear_logs();
    auto* trailer = dynamic_cast<tiara::MenuItem*>(node("loding_scr_Game_Trailor.png"));
    ASSERT_NE(trailer, nullptr);
    // The trailer item lies left of the window where no tap can reach it, so it is activated
    // directly.
    trailer->activate();
    EXPECT_EQ(effects(), (std::vector<std::string>{"Button_Click.mp3"}));
    EXPECT_TRUE(host_calls().empty());
}

}  // namespace
