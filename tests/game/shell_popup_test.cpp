// The exit pop-up over a section: swallowing, YES, NO, MORE, re-opening and keys while open.
// A small probe section stands in for the real ones so that touches reaching it can be counted.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"
#include "game/exit_pop_up_ad_view.h"
#include "game/game_state.h"
#include "game/level_screen.h"
#include "game/makeover_section.h"
#include "game/makeup_section.h"
#include "tests/game/shell_test.h"

using tiara::Vec2;

namespace {

// A section that follows the back-key rule with the tap sound, has a more-games menu and counts
// the touches its own listener receives.
class probe_section : public ScreenLayer {
public:
    probe_section() : ScreenLayer("probe_section") {}
    static tiara::Result<std::unique_ptr<probe_section>> create() { return create_screen<probe_section>(); }
    static std::unique_ptr<tiara::Scene> scene() { return scene_of<probe_section>(); }

    bool init() override {
        if (!Layer::init()) return false;
        set_keyboard_enabled(true);
        set_touch_enabled(true);
        measure_screen();
        game_trailer_create(60, 854);
        register_touch_listener(*this);
        return true;
    }
    // Returning true claims the touch. The counter goes up only if nothing above the section
    // swallowed the touch first, which is what the tests read from it.
    bool on_touch_began(const tiara::Touch&) override {
        ++touches;
        return true;
    }
    void on_key_released(tiara::KeyCode) override { open_exit_popup(true); }

    int touches = 0;
};

// Each test starts with a running probe_section and opens the pop-up through a key, as a player
// would. The section's touch counter shows whether a touch got past the pop-up, while open_check,
// the sounds and the host calls show what the pop-up did. The pop-up's parts are reached through
// its own members where two pop-ups may exist, since node() accepts exactly one match.
class PopUpTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        section_ = open_screen<probe_section>();
        ASSERT_NE(section_, nullptr);
    }

    // This includes pop-ups already closed with NO, since they remain children of the section.
    // open_popup() relies on the newest being last.
    std::vector<Exit_PopUp_Ad_View*> popups() const {
        std::vector<Exit_PopUp_Ad_View*> out;
        for (tiara::Node* child : section_->children_in_order())
            if (auto* p = dynamic_cast<Exit_PopUp_Ad_View*>(child)) out.push_back(p);
        return out;
    }
    // The logs are emptied after the key, so a test sees just what follows the opening and not its
    // click and ad calls. The result is null if the key opened nothing and no earlier pop-up
    // exists; otherwise it is the last one in the list.
    Exit_PopUp_Ad_View* open_popup() {
        driver().key_release();
        const auto all = popups();
        clear_logs();
        return all.empty() ? nullptr : all.back();
    }
    void tap_on(const tiara::Node* n) { driver().tap(centre_of(*n)); }
    // A point on none of the pop-up's buttons, nor on the probe's more-games button.
    Vec2 free_point() {
        return point_off({"Exit_PopUp_YES.png", "Exit_PopUp_NO.png", "Exit_PopUp_MORE.png", "more_one_More.png"});
    }
    Vec2 section_more() { return centre_of(*node("more_one_More.png")); }

    probe_section* section_ = nullptr;
};

// Its parts' places, scales and drawing order are pinned by the pop-up's golden dump
// (screen_dumps_test).
TEST_F(PopUpTest, OpeningSwapsTheBannerForTheBoxAd) {
    driver().key_release();
    ASSERT_EQ(popups().size(), 1u);
    EXPECT_EQ(popups().front()->z_order(), 2000);
    EXPECT_EQ(open_check, 1);
    EXPECT_EQ(effects(), (std::vector<std::string>{"Button_Click.mp3"}));
    EXPECT_EQ(host_calls(), (std::vector<std::string>{"hide_Banner", "Show_Box_portrait_Top"}));
}

TEST_F(PopUpTest, WhileOpenTouchesOffItsButtonsReachNothingBeneath) {
    ASSERT_NE(open_popup(), nullptr);
    driver().tap(free_point());
    // The section's own more-games button lies beneath the pop-up, so this tap shows that menus
    // are blocked as well as the section's listener.
    driver().tap(section_more());
    driver().drag(free_point(), {600, 900}, 0.2);
    EXPECT_EQ(section_->touches, 0);
    EXPECT_TRUE(sounds().empty());
    EXPECT_TRUE(host_calls().empty());
    EXPECT_EQ(open_check, 1);
}

TEST_F(PopUpTest, MoreAsksForTheMoreGamesPageAnyNumberOfTimesAndStaysOpen) {
    Exit_PopUp_Ad_View* popup = open_popup();
    ASSERT_NE(popup, nullptr);
    for (int i = 0; i < 4; ++i) tap_on(popup->more_button);
    EXPECT_EQ(effects(), (std::vector<std::string>(4, "P042_flower.mp3")));
    EXPECT_EQ(host_calls(), (std::vector<std::string>(4, "Show_More_Games")));
    EXPECT_EQ(open_check, 1);
    // MORE leaves the pop-up open, so the section's button must still be out of reach: the number
    // of host calls stays at the 4 made above.
    driver().tap(section_more());
    EXPECT_EQ(section_->touches, 0);
    EXPECT_EQ(host_calls().size(), 4u);
}

TEST_F(PopUpTest, YesRestoresTheBannerHidesTheBoxAndLeadsToTheHub) {
    Exit_PopUp_Ad_View* popup = open_popup();
    ASSERT_NE(popup, nullptr);
    // YES acts on the touch going down. The flag, the sound and the host calls are checked before
    // any frame is stepped, so they must happen within the touch itself.
    driver().touch_down(centre_of(*popup->yes_button));
    EXPECT_EQ(open_check, 0);
    EXPECT_EQ(effects(), (std::vector<std::string>{"P042_flower.mp3"}));
    // The banner, the box, then the hub's own box-ad hide as it is built.
    EXPECT_EQ(host_calls(), (std::vector<std::string>{"Show_Banner_Top", "Hide_Box", "Hide_Box"}));
    // This is read before the step below, while the section is still the running screen.
    EXPECT_EQ(section_->touches, 0);
    // One frame carries out the change to the hub that YES asked for.
    driver().step(1);
    EXPECT_NE(driver().screen_as<level_screen>(), nullptr);
    EXPECT_FALSE(driver().ended());
}

TEST_F(PopUpTest, NoParksEveryPartRestoresTheBannerAndGivesTheSectionBack) {
    Exit_PopUp_Ad_View* popup = open_popup();
    ASSERT_NE(popup, nullptr);
    tap_on(popup->no_button);
    EXPECT_EQ(open_check, 0);
    EXPECT_EQ(effects(), (std::vector<std::string>{"P042_flower.mp3"}));
    EXPECT_EQ(host_calls(), (std::vector<std::string>{"Show_Banner_Top", "Hide_Box"}));
    EXPECT_EQ(section_->touches, 0);  // the NO touch itself was swallowed
    // NO does not remove the parts but moves them to a point far outside the window, where no
    // touch can hit them.
    for (const tiara::Node* part : std::vector<const tiara::Node*>{popup->bg_menu, popup->yes_button, popup->no_button,
                                                                   popup->more_button, popup->box})
        EXPECT_EQ(part->position(), (Vec2{2000, 20000}));
    EXPECT_EQ(popups().size(), 1u);  // it stays until the scene ends

    clear_logs();
    // The same kind of point that reached nothing while the pop-up was open now reaches the
    // section's listener.
    driver().tap(free_point());
    EXPECT_EQ(section_->touches, 1);
    driver().tap(section_more());
    EXPECT_EQ(host_calls(), (std::vector<std::string>{"Show_More_Games"}));
    // The section's button clicks with Button_Click.mp3, whereas the pop-up's MORE plays
    // P042_flower.mp3, so the sound tells which of the two took the tap.
    EXPECT_EQ(effects(), (std::vector<std::string>{"Button_Click.mp3"}));
    EXPECT_NE(driver().screen_as<probe_section>(), nullptr);
}

TEST_F(PopUpTest, KeysDoNothingWhileOpen) {
    ASSERT_NE(open_popup(), nullptr);
    for (tiara::KeyCode key : {tiara::KeyCode::back, tiara::KeyCode::menu, tiara::KeyCode::none})
        driver().key_release(key);
    // A frame is stepped so that an effect put off until the next frame would show too.
    driver().step(1);
    EXPECT_EQ(popups().size(), 1u);
    EXPECT_TRUE(sounds().empty());
    EXPECT_TRUE(host_calls().empty());
    EXPECT_FALSE(driver().ended());
}

TEST_F(PopUpTest, AfterNoTheNextKeyOpensANewPopUpOverTheHiddenOne) {
    Exit_PopUp_Ad_View* first = open_popup();
    ASSERT_NE(first, nullptr);
    tap_on(first->no_button);
    // NO has set the flag back to 0, which lets this key open another pop-up. The first is still a
    // child of the section, hence the count of 2.
    Exit_PopUp_Ad_View* second = open_popup();
    ASSERT_EQ(popups().size(), 2u);
    EXPECT_EQ(popups().back(), second);
    EXPECT_EQ(open_check, 1);

    driver().tap(free_point());
    EXPECT_EQ(section_->touches, 0);  // the new one swallows again
    // The logs were emptied when the second pop-up opened, so the single sound expected below
    // belongs to this NO.
    tap_on(second->no_button);
    EXPECT_EQ(open_check, 0);
    EXPECT_EQ(effects(), (std::vector<std::string>{"P042_flower.mp3"}));
    driver().tap(free_point());
    EXPECT_EQ(section_->touches, 1);
}

TEST_F(PopUpTest, RepeatedYesTapsBeforeTheSceneChangesStillReachTheHub) {
    Exit_PopUp_Ad_View* popup = open_popup();
    ASSERT_NE(popup, nullptr);
    // The point is worked out once, before the first touch, so that the repeated touches land in
    // the same place whatever the first one changes.
    const Vec2 yes = centre_of(*popup->yes_button);
    for (int i = 0; i < 3; ++i) {
        driver().touch_down(yes);
        driver().touch_up(yes);
    }
    // This key arrives while the change to the hub is still pending.
    driver().key_release();
    driver().step(1);
    EXPECT_NE(driver().screen_as<level_screen>(), nullptr);
    // The extra half second would show an application end caused by the surplus touches or the
    // key.
    driver().run_for(0.5);
    EXPECT_FALSE(driver().ended());
}

// A key that reaches a section after it has asked to be replaced, but before the next frame carries
// that out, must not open a pop-up on the leaving screen: its flag would stay set on the next one,
// where the back key and the exit buttons would then never open a pop-up again.
TEST_F(PopUpTest, ASectionBeingLeftOpensNoPopUpAndTheNextSectionStillOpensOne) {
    // A case leaves a screen with a key arriving too late, names the screen that must follow, and
    // then opens a pop-up there to show that the flag was not left set.
    struct Case {
        const char* name;
        std::function<void()> leave;  // asks for the next screen and leaves the change pending
        const char* arrives;
        std::function<void()> exit_again;  // the back key in the next section
    };
    // Down and up within one frame, as two quick events between frames.
    const auto press = [this](const tiara::Node* n) {
        const Vec2 p = centre_of(*n);
        driver().touch_down(p);
        driver().touch_up(p);
    };
    const std::vector<Case> cases{
        {"YES, then a key",
         [this, press] {
             // open_popup() empties the logs after opening, so this first pop-up's
             // Show_Box_portrait_Top is not counted below.
             press(open_popup()->yes_button);
             driver().key_release();
         },
         "level_screen",
         [this] {
             // The hub is just the stop in between; makeover_section is opened from it as the
             // section whose back key is tried.
             open_screen<makeover_section>();
             driver().key_release();
         }},
        {"the makeup section's dress-up button, then a key",
         [this, press] {
             open_screen<makeup_section>();
             press(node("coman_next_Button.png"));
             driver().key_release();
         },
         "dressup_section",
         [this] { driver().key_release(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clear_logs();
        c.leave();
        // Opening a pop-up sends this call, so a count of 0 means that the late key opened none.
        EXPECT_EQ(count(host_calls(), "Show_Box_portrait_Top"), 0);
        driver().step(1);
        ASSERT_NE(driver().screen(), nullptr);
        EXPECT_EQ(driver().screen()->class_name(), c.arrives);
        EXPECT_EQ(open_check, 0);

        c.exit_again();
        // The count is taken on the running screen, because section_ still points to the probe
        // that was left.
        int open = 0;
        for (tiara::Node* child : driver().screen()->children_in_order())
            open += dynamic_cast<Exit_PopUp_Ad_View*>(child) != nullptr;
        EXPECT_EQ(open, 1);
        EXPECT_EQ(open_check, 1);
        // The pop-up just opened has set open_check to 1. Without this reset the next case would
        // start with the flag set, and its key would open nothing.
        game_state::restore_start_values();
    }
}

TEST_F(PopUpTest, BackTwiceInARealSectionOpensOnePopUpAndYesReturnsToTheHub) {
    auto* section = open_screen<makeover_section>();
    ASSERT_NE(section, nullptr);
    driver().key_release();
    // The second key arrives while the pop-up is open and must be ignored, leaving one pop-up.
    driver().key_release();
    int count = 0;
    for (tiara::Node* child : section->children_in_order()) count += dynamic_cast<Exit_PopUp_Ad_View*>(child) != nullptr;
    EXPECT_EQ(count, 1);
    driver().tap(centre_of(*node("Exit_PopUp_YES.png")));
    EXPECT_NE(driver().screen_as<level_screen>(), nullptr);
    EXPECT_EQ(open_check, 0);
}

}  // namespace
