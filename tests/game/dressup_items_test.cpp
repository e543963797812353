// Putting items on, the rewarded unlock of badged items, overlapping items during a slide, the
// finish, and the ways into the exit pop-up.
#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/particles/particle_system.h"
#include "game/game_state.h"
#include "tests/game/dressup_fixture.h"

namespace {

struct CategoryCase {
    const char* button;
    const char* item;
    const char* worn;
    std::int32_t* state;
};

const std::array<CategoryCase, 7> all_categories = {{
    {"Dress_Button.png", "Panel_Dress_Button (%d).png", "Dress_Use (%d).png", &GetFree_Dress},
    {"Necklace_Button.png", "Panel_Necklace_Button (%d).png", "Necklace_Use (%d).png", &GetFree_Necklace},
    {"Hair_Button.png", "Panel_Hair-Button (%d).png", "Hair_Up_Use (%d).png", &GetFree_Hair},
    {"Earing_Button.png", "Panel_Earing-Button (%d).png", "Earing-Use (%d).png", &GetFree_Earing},
    {"Shoes_Button.png", "Panal_Shoes_(%d).png", "Shoes_Use_(%d).png", &GetFree_Shoes},
    {"Hair_Net_Button.png", "Panel_Hair_Net_Button (%d).png", "Hair_Net_Use (%d).png", &GetFree_Net},
    {"Flower_Button.png", "Panal_Flower_(%d).png", "Flower_Use_(%d).png", &GetFree_Flower},
}};

std::vector<std::int32_t> unlock_states() {
    std::vector<std::int32_t> out;
    for (const CategoryCase& c : all_categories) out.push_back(*c.state);
    return out;
}

}  // namespace

class DressupItemsTest : public DressupTest {
protected:
    void tap_down() { tap(menu_position("Down_Button.png")); }
    void open_category(const CategoryCase& c) {
        tap_image(c.button);
        wait(1.2);
    }
    std::vector<tiara::ParticleSystem*> bursts(const char* file) const {
        std::vector<tiara::ParticleSystem*> out;
        for (tiara::Node* node : nodes_with(file)) out.push_back(dynamic_cast<tiara::ParticleSystem*>(node));
        return out;
    }
};

TEST_F(DressupItemsTest, ALockedDressAsksForOneVideoThenDressesAtTheNextTap) {
    open();
    clear_logs();
    tap_image(item("Panel_Dress_Button (%d).png", 2));
    EXPECT_EQ(host_calls(), std::vector<std::string>{"Show_Video"});
    EXPECT_EQ(GetFree_Dress, 2);
    EXPECT_TRUE(effects().empty());
    EXPECT_TRUE(shows("Dress_Use (9).png"));
    EXPECT_TRUE(bursts("multicolor_dot.plist").empty());
    wait(0.1);
    EXPECT_TRUE(visible_badges().empty());

    clear_logs();
    tap_image(item("Panel_Dress_Button (%d).png", 2));
    EXPECT_TRUE(host_calls().empty());
    EXPECT_EQ(effects(), std::vector<std::string>{"Change_Sound.mp3"});
    EXPECT_TRUE(shows("Dress_Use (2).png"));
    EXPECT_FALSE(shows("Dress_Use (9).png"));
    const auto burst = bursts("multicolor_dot.plist");
    ASSERT_EQ(burst.size(), 1u);
    ASSERT_NE(burst[0], nullptr);
    expect_at(burst[0]->position(), 384, 512, "burst at the centre");
    EXPECT_EQ(burst[0]->z_order(), 10);
    EXPECT_FLOAT_EQ(burst[0]->duration(), 0.8f);

    // The whole category is free: items 4, 6 and 8 go on at their first tap.
    tap_image(item("Panel_Dress_Button (%d).png", 4));
    EXPECT_TRUE(shows("Dress_Use (4).png"));
    tap_down();
    wait(1.2);
    for (int n : {6, 8}) {
        tap_image(item("Panel_Dress_Button (%d).png", n));
        EXPECT_TRUE(shows(item("Dress_Use (%d).png", n))) << n;
    }
    EXPECT_EQ(host_call_count("Show_Video"), 0);
    // Bursts stay in the scene after they end.
    wait(3);
    EXPECT_EQ(bursts("multicolor_dot.plist").size(), 4u);
}

// Freed for the rest of the process: leaving by the pop-up and coming back from the hub keeps it.
TEST_F(DressupItemsTest, AFreedCategoryStaysFreeOnTheNextVisit) {
    open();
    tap_image(item("Panel_Dress_Button (%d).png", 2));
    ASSERT_EQ(GetFree_Dress, 2);
    driver().key_release();
    tap_image("Exit_PopUp_YES.png");
    driver().step(1);
    ASSERT_EQ(driver().screen()->class_name(), "level_screen");
    tap({378, 212});
    ASSERT_NE(driver().screen_as<dressup_section>(), nullptr);
    EXPECT_EQ(GetFree_Dress, 2);
    wait(0.1);
    EXPECT_TRUE(visible_badges().empty());
    clear_logs();
    tap_image(item("Panel_Dress_Button (%d).png", 2));
    EXPECT_TRUE(host_calls().empty());
    EXPECT_TRUE(shows("Dress_Use (2).png"));
}

// Only the touch down hits: moving over an item or lifting on it does nothing.
TEST_F(DressupItemsTest, OnlyTheTouchDownPutsItemsOn) {
    open();
    clear_logs();
    const tiara::Vec2 item1 = position_of(item("Panel_Dress_Button (%d).png", 1));
    driver().drag({400, 300}, item1, 0.3);
    EXPECT_TRUE(effects().empty());
    EXPECT_TRUE(shows("Dress_Use (9).png"));

    driver().touch_down(item1);
    EXPECT_EQ(effects(), std::vector<std::string>{"Change_Sound.mp3"});
    driver().touch_move({400, 300});
    driver().touch_up({400, 300});
    driver().step(1);
    EXPECT_EQ(effects(), std::vector<std::string>{"Change_Sound.mp3"});
    EXPECT_TRUE(shows("Dress_Use (1).png"));
}

TEST_F(DressupItemsTest, ABadgedItemOfALockedCategoryFreesOnlyThatCategory) {
    for (std::size_t i = 0; i < all_categories.size(); ++i) {
        const CategoryCase& c = all_categories[i];
        SCOPED_TRACE(c.button);
        game_state::restore_start_values();
        open();
        open_category(c);
        ASSERT_EQ(visible_badges().size(), 2u);
        clear_logs();
        tap_image(item(c.item, 4));
        EXPECT_EQ(host_calls(), std::vector<std::string>{"Show_Video"});
        std::vector<std::int32_t> expected(all_categories.size(), 1);
        expected[i] = 2;
        EXPECT_EQ(unlock_states(), expected);
        // Flowers are put on at the unlocking tap as well; everything else waits for the next tap.
        const bool flower = c.state == &GetFree_Flower;
        EXPECT_EQ(shows(item(c.worn, 4)), flower);
        EXPECT_EQ(effect_count("Change_Sound.mp3"), flower ? 1 : 0);
        // The checker knows every category.
        wait(0.1);
        EXPECT_TRUE(visible_badges().empty());
    }
}

// The lock goes by item number and unlock state, not by the badge.
TEST_F(DressupItemsTest, ALockedItemIsLockedBeforeItsBadgeShows) {
    open();
    tap_down();
    wait(0.9);  // dress item 6 is nearly in; its badge waits until 1.0 s
    ASSERT_TRUE(visible_badges().empty());
    clear_logs();
    tap_image(item("Panel_Dress_Button (%d).png", 6));
    EXPECT_EQ(host_calls(), std::vector<std::string>{"Show_Video"});
    EXPECT_TRUE(effects().empty());
    EXPECT_FALSE(shows("Dress_Use (6).png"));
}

TEST_F(DressupItemsTest, OddItemsAndItemTenAreNeverLocked) {
    for (const CategoryCase& c : all_categories) {
        SCOPED_TRACE(c.button);
        open();
        open_category(c);
        clear_logs();
        int taps = 0;
        for (int page : {1, 2, 3}) {
            if (page > 1) {
                tap_down();
                wait(1.2);
            }
            for (int n : {1, 3, 5, 7, 9, 10}) {
                if ((n - 1) / 4 + 1 != page) continue;
                tap_image(item(c.item, n));
                ++taps;
                EXPECT_TRUE(shows(item(c.worn, n))) << n;
            }
        }
        EXPECT_EQ(taps, 6);
        EXPECT_EQ(effect_count("Change_Sound.mp3"), 6);
        EXPECT_EQ(host_call_count("Show_Video"), 0);
        EXPECT_EQ(*c.state, 1);
    }
}

// Items 2, 4, 6 and 8 are the badged ones, whichever page they stand on.
TEST_F(DressupItemsTest, EachItemOfALockedCategoryIsLockedOnlyIfBadged) {
    const struct {
        int n;
        bool locked;
    } cases[] = {{1, false}, {2, true},  {3, false}, {4, true}, {5, false},
                 {6, true},  {7, false}, {8, true},  {9, false}, {10, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        game_state::restore_start_values();
        open();
        for (int page = 1; page < (c.n - 1) / 4 + 1; ++page) {
            tap_down();
            wait(1.2);
        }
        clear_logs();
        tap_image(item("Panel_Dress_Button (%d).png", c.n));
        EXPECT_EQ(host_call_count("Show_Video"), c.locked ? 1 : 0);
        EXPECT_EQ(GetFree_Dress, c.locked ? 2 : 1);
        EXPECT_EQ(shows(item("Dress_Use (%d).png", c.n)), !c.locked);
    }
}

// While a page slides, an outgoing and an incoming item of one row cross; a tap where both boxes
// overlap handles both, in item order, unless the first is a locked item.
TEST_F(DressupItemsTest, ATapWhereTwoSlidingItemsOverlapHandlesBothInItemOrder) {
    struct Case {
        const char* name;
        const CategoryCase& category;
        int pages_before;  // Down taps done before the crossing one
        int outgoing, incoming;
        int videos, change_sounds;
        int worn;  // the item worn afterwards, 0: unchanged
    };
    const Case cases[] = {
        {"two free dresses", all_categories[0], 0, 1, 5, 0, 2, 5},
        {"locked dress 6 ends the tap before 10", all_categories[0], 1, 6, 10, 1, 0, 0},
        {"locked flower 6 is put on, then 10", all_categories[6], 1, 6, 10, 1, 2, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game_state::restore_start_values();
        open();
        open_category(c.category);
        for (int i = 0; i < c.pages_before; ++i) {
            tap_down();
            wait(1.2);
        }
        tap_down();
        driver().step(29);  // Down answers as the finger lifts: the slide is now half-way, the items meet
        const tiara::Rect out = only(item(c.category.item, c.outgoing)).world_box();
        const tiara::Rect in = only(item(c.category.item, c.incoming)).world_box();
        const tiara::Vec2 p{std::max(out.x, in.x) + 1, (out.y + out.max_y()) / 2};
        ASSERT_LT(p.x, 768.0f) << "the overlap must lie inside the window";
        ASSERT_TRUE(out.contains(p) && in.contains(p));
        const std::vector<std::string> worn_before = {item(c.category.worn, c.outgoing),
                                                      item(c.category.worn, c.incoming)};
        clear_logs();
        tap(p);
        EXPECT_EQ(host_call_count("Show_Video"), c.videos);
        EXPECT_EQ(effect_count("Change_Sound.mp3"), c.change_sounds);
        if (c.worn) {
            EXPECT_TRUE(shows(item(c.category.worn, c.worn)));
            EXPECT_EQ(bursts("multicolor_dot.plist").size(), static_cast<std::size_t>(c.change_sounds));
        } else {
            for (const std::string& worn : worn_before) EXPECT_FALSE(shows(worn)) << worn;
        }
    }
}

TEST_F(DressupItemsTest, FinishClearsTheControlsForTheFinalView) {
    open();
    tap_image(item("Panel_Dress_Button (%d).png", 3));
    GetFree_Hair = 2;
    const std::vector<std::int32_t> states = unlock_states();
    clear_logs();
    tap_image("coman_next_Button.png");
    EXPECT_EQ(effects(), (std::vector<std::string>{"ohwow.mp3", "Button_Click.mp3"}));
    EXPECT_TRUE(visible_badges().empty());

    const std::vector<tiara::Node*> homes = nodes_with("level_btn_final.png");
    ASSERT_EQ(homes.size(), 2u);
    expect_at(homes[0]->position(), 20000, 20000, "home");
    expect_at(homes[1]->position(), 67, 854, "second home");
    for (const char* gone : {"coman_next_Button.png", "comman_Panel.png", "Dress_Button.png", "Necklace_Button.png",
                             "Hair_Button.png", "Earing_Button.png", "Shoes_Button.png", "Hair_Net_Button.png",
                             "Flower_Button.png"})
        expect_at(position_of(gone), 20000, 20000, gone);
    expect_at(menu_position("Down_Button.png"), 20000, 20000, "Down");
    expect_at(menu_position("Up_Button.png"), 20000, 20000, "Up");
    for (const CategoryCase& c : all_categories)
        for (int n = 1; n <= 10; ++n) expect_at(position_of(item(c.item, n)), 200000, 20000, c.item);
    const auto cover = bursts("coverBackParticles.plist");
    ASSERT_EQ(cover.size(), 1u);
    expect_at(cover[0]->position(), 384, 512, "cover particles");
    EXPECT_EQ(cover[0]->z_order(), 10);
    // She keeps what she wears, the more-games button stays.
    EXPECT_TRUE(shows("Dress_Use (3).png"));
    expect_at(menu_position("more_one_More.png"), 607.999084f, 877.999817f, "more games");

    // The old home and finish spots answer no more; the second home button opens the pop-up.
    clear_logs();
    tap({708, 880});
    tap({67, 920});  // inside the old home box, above the second one
    tap({column_x, rows[0]});
    EXPECT_TRUE(effects().empty());
    EXPECT_EQ(popups(), 0);
    tap({67, 854});
    EXPECT_EQ(popups(), 1);
    EXPECT_EQ(effects(), std::vector<std::string>{"Button_Click.mp3"});
    EXPECT_EQ(unlock_states(), states);
}

// Mended like the category switch: the finish stops running slides and pending badges, so nothing
// comes back into the final view.
TEST_F(DressupItemsTest, FinishDuringAPageMoveKeepsTheFinalViewClear) {
    open();
    tap_down();
    wait(0.3);
    tap_image("coman_next_Button.png");
    EXPECT_EQ(most_badges_during(1.5), 0u);
    for (int n = 1; n <= 10; ++n)
        expect_at(position_of(item("Panel_Dress_Button (%d).png", n)), 200000, 20000, "dress item");
    clear_logs();
    tap({column_x, rows[0]});  // where dress item 5 was sliding to
    EXPECT_TRUE(effects().empty());
}

TEST_F(DressupItemsTest, AnyKeyAndBothHomeButtonsOpenOnePopUp) {
    struct Case {
        const char* name;
        bool finish_first;
        bool by_key;
        tiara::Vec2 home;
        std::vector<std::string> sounds;
    };
    const Case cases[] = {
        {"back key", false, true, {}, {}},
        {"home button", false, false, {67, 880}, {"Button_Click.mp3"}},
        {"second home button", true, false, {67, 854}, {"Button_Click.mp3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open_check = 0;
        open();
        if (c.finish_first) tap_image("coman_next_Button.png");
        clear_logs();
        if (c.by_key)
            driver().key_release(tiara::KeyCode::menu);
        else
            tap(c.home);
        driver().step(1);
        EXPECT_EQ(popups(), 1);
        EXPECT_EQ(effects(), c.sounds);
        EXPECT_EQ(open_check, 1);
        // Neither keys nor touches stack a second one while it is open.
        driver().key_release(tiara::KeyCode::back);
        tap(c.by_key ? tiara::Vec2{67, 880} : c.home);
        driver().step(1);
        EXPECT_EQ(popups(), 1);
    }
}

// Mended: the parked items wait just beyond the right edge, where a wide window's side bar used to
// take touches; a touch that begins outside the design area now reaches nothing.
TEST_F(DressupItemsTest, ATapBeyondTheWindowEdgeReachesNoParkedItem) {
    open();
    const std::vector<std::int32_t> states = unlock_states();
    for (const tiara::Vec2 p : {tiara::Vec2{900, rows[1]}, tiara::Vec2{900, rows[2]}, tiara::Vec2{870, rows[3]}}) {
        SCOPED_TRACE(p.y);
        clear_logs();
        tap(p);
        EXPECT_TRUE(host_calls().empty());
        EXPECT_TRUE(effects().empty());
        EXPECT_EQ(unlock_states(), states);
        EXPECT_TRUE(bursts("multicolor_dot.plist").empty());
    }
    // The panel still answers inside the window.
    tap({column_x, rows[2]});
    EXPECT_TRUE(shows("Dress_Use (3).png"));
}
