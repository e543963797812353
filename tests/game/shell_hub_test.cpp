// The section chooser: the reset of the makeup looks, the section and back buttons, keys, and
// the endless swings.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/director.h"
#include "game/dressup_section.h"
#include "game/game_state.h"
#include "game/hello_world.h"
#include "game/level_screen.h"
#include "game/makeover_section.h"
#include "game/makeup_section.h"
#include "tests/game/shell_test.h"

using tiara::Vec2;

namespace {

// Drives the section chooser with simulated touches, keys and time, then reads back which screen
// runs, the global makeup looks, and the recorded sound and host calls. A button or key only
// requests the next scene, and a later frame brings it in, so tests step the driver before asking
// which screen is running. Where exact call lists matter, the logs are cleared after the build,
// because building the hub makes a host call of its own.
class HubTest : public ShellTest {
protected:
    bool on_hub() { return driver().screen_as<level_screen>() != nullptr; }

    // Fills the six looks with 5, a value that appears nowhere in reset_looks, so a look that an
    // entry fails to reset is sure to show.
    static void scribble_looks() {
        for (std::int32_t* look : {&pass_blush_count, &pass_eyeshadow_count, &pass_eyelash_count, &pass_eyelansh_count,
                                   &pass_lipstic_count, &pass_eyebrow_count})
            *look = 5;
    }
    // Blush, eye shadow, eyelashes, lenses, lips, eyebrows.
    static std::vector<std::int32_t> looks() {
        return {pass_blush_count,  pass_eyeshadow_count, pass_eyelash_count,
                pass_eyelansh_count, pass_lipstic_count,   pass_eyebrow_count};
    }
};

// Same order as looks() returns; the two lists must change together.
const std::vector<std::int32_t> reset_looks{11, 11, 11, 1, 1, 10};

TEST_F(HubTest, EveryEntryResetsTheSixMakeupLooks) {
    struct Route {
        const char* name;
        std::function<void()> enter;
    };
    // Each route scribbles again just before its last input, where it has one, so that only the
    // final entry to the hub can account for the reset.
    const std::vector<Route> routes{
        {"built directly", [this] { open_screen<level_screen>(); }},
        {"title screen's play",
         [this] {
             open_screen<HelloWorld>();
             driver().run_for(1.5);
             scribble_looks();
             driver().tap(centre_of(*node("Play.png")));
             driver().run_for(0.6);
         }},
        {"title screen back from the hub and play again",
         [this] {
             open_screen<level_screen>();
             driver().key_release();
             driver().step(1);
             driver().run_for(1.5);
             // The first hub of this route has already reset the looks. Without this second
             // scribble, that earlier reset would satisfy the check even if coming back by Play
             // reset nothing.
             scribble_looks();
             driver().tap(centre_of(*node("Play.png")));
             driver().run_for(0.6);
         }},
        {"exit pop-up's YES",
         [this] {
             open_screen<makeover_section>();
             driver().key_release();
             scribble_looks();
             driver().tap(centre_of(*node("Exit_PopUp_YES.png")));
         }},
    };
    for (const Route& r : routes) {
        SCOPED_TRACE(r.name);
        // The direct route does not scribble for itself and relies on this call.
        scribble_looks();
        r.enter();
        ASSERT_TRUE(on_hub());
        EXPECT_EQ(looks(), reset_looks);
    }
}

// Where the buttons stand is pinned by the screen's golden dump (screen_dumps_test).
TEST_F(HubTest, BuildHidesTheBoxAd) {
    ASSERT_NE(open_screen<level_screen>(), nullptr);
    EXPECT_EQ(host_calls(), (std::vector<std::string>{"Hide_Box"}));
}

// Checks the order within a single press: the interstitial request goes out first, and the click
// sound and the scene request come after it. Back makes the same sound but sends no such request.
TEST_F(HubTest, SectionButtonsAskForOneInterstitialFirstAndBackAsksForNone) {
    struct Case {
        const char* image;
        std::function<bool(tiara::HeadlessDriver&)> arrived;
        int interstitials;
    };
    const std::vector<Case> cases{
        {"Spa.png", [](tiara::HeadlessDriver& d) { return d.screen_as<makeover_section>() != nullptr; }, 1},
        {"MakeUp.png", [](tiara::HeadlessDriver& d) { return d.screen_as<makeup_section>() != nullptr; }, 1},
        {"DeressUp.png", [](tiara::HeadlessDriver& d) { return d.screen_as<dressup_section>() != nullptr; }, 1},
        {"Back_Button.png", [](tiara::HeadlessDriver& d) { return d.screen_as<HelloWorld>() != nullptr; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.image);
        ASSERT_NE(open_screen<level_screen>(), nullptr);
        clear_logs();
        // What had happened when the interstitial request went out.
        std::size_t sounds_before = 99;
        // Both starting values are ones the checks below reject, so an observer that is never
        // called cannot pass for a correct order.
        bool pending_before = true;
        // The observer runs while the request is being made, so it samples the sound log and the
        // pending scene at that very moment. Reading the separate logs afterwards could not tell
        // which came first.
        host().set_observer([&](const host::HostRequest& r) {
            if (r.method != "Show_Interstitial_AD") return;
            sounds_before = driver().audio().calls().size();
            pending_before = driver().director().has_pending_scene();
        });
        // Only the touch down is sent before the checks, which pins that the buttons act on the
        // press and not on the lift.
        driver().touch_down(centre_of(*node(c.image)));
        // The observer holds references to locals of this loop round, so it must be removed before
        // they go out of scope.
        host().set_observer(nullptr);
        ASSERT_FALSE(effects().empty());
        EXPECT_EQ(effects().front(), "Button_Click.mp3");
        EXPECT_EQ(count(host_calls(), "Show_Interstitial_AD"), c.interstitials);
        // For Back the observer never sees a matching request, so its samples still hold their
        // starting values and are not checked.
        if (c.interstitials > 0) {
            EXPECT_EQ(host_calls().front(), "Show_Interstitial_AD");
            EXPECT_EQ(sounds_before, 0u);
            EXPECT_FALSE(pending_before);
        }
        driver().touch_up(centre_of(*node(c.image)));
        driver().step(1);
        EXPECT_TRUE(c.arrived(driver()));
    }
}

TEST_F(HubTest, AnyKeyLeadsBackToTheTitleWithoutSound) {
    // Includes the code for no key at all, since the hub is expected to leave on any release
    // whatever its code.
    for (tiara::KeyCode key : {tiara::KeyCode::back, tiara::KeyCode::menu, tiara::KeyCode::space, tiara::KeyCode::none}) {
        SCOPED_TRACE(static_cast<int>(key));
        ASSERT_NE(open_screen<level_screen>(), nullptr);
        driver().key_release(key);
        driver().step(1);
        EXPECT_NE(driver().screen_as<HelloWorld>(), nullptr);
        EXPECT_TRUE(effects().empty());
        EXPECT_FALSE(driver().ended());
    }
}

TEST_F(HubTest, TitleAndButtonsAnimateFromTheStartAndNeverStop) {
    ASSERT_NE(open_screen<level_screen>(), nullptr);
    // Sample times count from the moment the screen opened, so they stay in step with the
    // animations.
    const double start = opened_at();
    struct Swing {
        const char* image;
        float at_half, at_one_and_half;
    };
    const Swing swings[] = {{"Spa.png", -5, 5}, {"MakeUp.png", 5, -5}, {"DeressUp.png", -5, 5}};
    // Each swing lasts 2 s; sample the first one and the eleventh.
    for (double cycle : {0.0, 20.0}) {
        // A swing is at one extreme after 0.5 s, at the other after 1.5 s and upright after 2.0 s.
        // Starting at 20.0 s, ten swings of 2 s are complete, so an animation that ran only a few
        // times would fail here.
        SCOPED_TRACE(cycle);
        run_until(start + cycle + 0.5);
        for (const Swing& s : swings) EXPECT_LT(angle_gap(node(s.image)->rotation(), s.at_half), 0.2f) << s.image;
        run_until(start + cycle + 1.5);
        for (const Swing& s : swings)
            EXPECT_LT(angle_gap(node(s.image)->rotation(), s.at_one_and_half), 0.2f) << s.image;
        run_until(start + cycle + 2.0);
        for (const Swing& s : swings) EXPECT_LT(angle_gap(node(s.image)->rotation(), 0), 0.2f) << s.image;
    }
    // The title's loop lasts 1.6 s: fade to 150, back to 255, pulse to 1.1 and back.
    tiara::Node* title = node("level_tittal.png");
    ASSERT_NE(title, nullptr);
    struct Sample {
        double at;
        int opacity;
        float scale;
    };
    // Twenty title loops end at 20 * 1.6 = 32 s, so these samples lie 0.5, 1.0, 1.3 and 1.6 s into
    // the next loop. They also come after the 22 s the swing checks have used, so time only has to
    // run forward.
    for (const Sample& s : {Sample{32.5, 150, 1}, Sample{33.0, 255, 1}, Sample{33.3, 255, 1.1f}, Sample{33.6, 255, 1}}) {
        run_until(start + s.at);
        EXPECT_NEAR(title->opacity(), s.opacity, 6) << s.at;
        EXPECT_NEAR(title->scale_x(), s.scale, 0.015) << s.at;
    }
}

TEST_F(HubTest, TouchesOffEveryButtonDoNothing) {
    ASSERT_NE(open_screen<level_screen>(), nullptr);
    driver().run_for(0.7);
    clear_logs();
    // A point outside all five listed buttons; a new button on the hub belongs in this list too.
    const Vec2 off = point_off({"Spa.png", "MakeUp.png", "DeressUp.png", "Back_Button.png", "more_one_More.png"});
    driver().tap(off);
    driver().drag(off, {off.x + 50, off.y - 300}, 0.2);
    driver().step(1);
    EXPECT_TRUE(on_hub());
    EXPECT_TRUE(sounds().empty());
    EXPECT_TRUE(host_calls().empty());
}

TEST_F(HubTest, MoreGamesReachesTheHostWithoutAnInterstitial) {
    ASSERT_NE(open_screen<level_screen>(), nullptr);
    // Drops the Hide_Box call of the build, so that the lists below hold only what the tap caused.
    clear_logs();
    driver().tap(centre_of(*node("more_one_More.png")));
    EXPECT_EQ(host_calls(), (std::vector<std::string>{"Show_More_Games"}));
    EXPECT_EQ(effects(), (std::vector<std::string>{"Button_Click.mp3"}));
    EXPECT_TRUE(on_hub());
}

TEST_F(HubTest, RepeatedTapsBeforeTheSceneChangesNeverBreakTheGame) {
    ASSERT_NE(open_screen<level_screen>(), nullptr);
    // No frame runs between these touches, so every one of them reaches the hub while earlier
    // scene requests are still waiting.
    for (const char* image : {"Spa.png", "Spa.png", "DeressUp.png", "Back_Button.png", "MakeUp.png"}) {
        const Vec2 p = centre_of(*node(image));
        driver().touch_down(p);
        driver().touch_up(p);
    }
    driver().key_release();
    // Spa twice, DeressUp and MakeUp give 4; Back and the key add none.
    EXPECT_EQ(count(host_calls(), "Show_Interstitial_AD"), 4);  // one per section touch
    driver().step(1);
    // Which of the requested screens wins is left open; it is enough that one is running and that
    // it is not the hub.
    ASSERT_NE(driver().screen(), nullptr);
    EXPECT_FALSE(on_hub());
    // A further second of frames gives trouble left behind by the replaced requests time to
    // surface.
    driver().run_for(1);
    EXPECT_FALSE(driver().ended());
}

}  // namespace
