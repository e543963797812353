// The makeup screen as built: its rows in drawing order, where each stands, the panel and its
// badges, the reset of the hand-off values, the badge checker, and the exit pop-up.
#include <string>
#include <vector>

#include "engine/scene/layer.h"
#include "engine/scene/menu.h"
#include "game/exit_pop_up_ad_view.h"
#include "game/game_state.h"
#include "game/numbered.h"
#include "tests/game/makeup_test_support.h"

using namespace makeup_test;
using tiara::Vec2;

namespace {

// What a child of the screen shows: a menu by its item's image.
std::string shown(const tiara::Node& n) {
    // A menu has no picture that would tell it apart, so its first item stands for it. A menu
    // without items falls through to its own image name.
    if (n.kind() == "Menu" && n.child_count() > 0) return n.children_in_order().front()->image_name();
    return n.image_name();
}

class MakeupBuildTest : public MakeupTest {};

TEST_F(MakeupBuildTest, AddsTheRowsInDrawingOrder) {
    ASSERT_NE(open(), nullptr);
    // Each entry is the drawing order, a space and the image. The tools stand after the face
    // layers and before the panels, so they are drawn over the face.
    std::vector<std::string> expected = {
        "0 makeover_BG.png", "0 Character_Body.png", "0 makeup_hair.png", "0 Eye_Brow_Use_(1).png",
        "0 Lips_Use (1).png", "0 Eye_Shadow_Use (11).png", "0 Eye.png", "0 Eye_Lance_Use (1).png",
        "0 Eye_Lash_Use (11).png", "0 Blush_Use (11).png", "0 coman_next_Button.png", "0 level_btn_final.png",
        "0 Lips_Button_use (1).png", "0 Eye_Lash_Move_Button_(1).png", "0 Eye_Shadow_Use_Button_(1).png",
        "0 Blush_Move_Brush_Button.png", "0 Eye_Brow_Use_Button.png", "0 makeover_Panel.png",
        "0 comman_Panel.png", "0 Eye_Lance_Button.png", "0 Eye_Lash_Button.png", "0 Eye_Shadow_Button.png",
        "0 Lips_Button.png", "0 Blush_Button.png", "0 Eye_Brow_Button.png"};
    // Ten items for each category in turn, added after the category buttons, and then the badges,
    // which are therefore drawn on top of the items.
    for (const CategoryView& c : category_views())
        for (int n = 1; n <= 10; ++n) expected.push_back("0 " + numbered(c.item_image, n));
    for (int i = 0; i < 30; ++i) expected.push_back("0 Get_free_50.png");
    // These menus have drawing orders 1 and 5, so they come after all the rows with order 0.
    for (const char* menu : {"1 Next_Button.png", "1 Back_Button.png", "1 loding_scr_Game_Trailor.png",
                             "1 more_one_More.png", "5 Down_Button.png", "5 Up_Button.png"})
        expected.push_back(menu);

    std::vector<std::string> actual;
    for (const tiara::Node* child : screen_->children_in_order())
        actual.push_back(std::to_string(child->z_order()) + " " + shown(*child));
    // The lists are compared whole, so a child that is added, dropped or moved on the screen fails
    // here and the expected list has to change with it.
    EXPECT_EQ(actual, expected);
}

TEST_F(MakeupBuildTest, PlacesEachRowAndScalesIt) {
    ASSERT_NE(open(), nullptr);
    struct Row {
        const char* image;
        Vec2 at;
        float scale_x;
        float scale_y;
    };
    // Rows with x in the thousands, such as the tools at 59000, are built far outside the view,
    // whose centre is (384, 512). They are kept away by position alone, which is why the loop
    // expects visible() to be true for them as well.
    const Row rows[] = {
        {"makeover_BG.png", {384, 512}, 1, 1},
        {"Character_Body.png", {384, 512}, 1, 1},
        {"makeup_hair.png", {384, 512}, 1, 1},
        {"Eye.png", {384, 512}, 1, 1},
        {"Eye_Brow_Use_(1).png", {355.093292f, 593.911377f}, 1, 1},
        {"Lips_Use (1).png", {355, 393}, 1, 1},
        {"Eye_Shadow_Use (11).png", {357.146484f, 544.986511f}, 1, 1},
        {"Eye_Lance_Use (1).png", {357, 536}, 1, 1},
        {"Eye_Lash_Use (11).png", {360.064148f, 552.847595f}, 1, 1},
        {"Blush_Use (11).png", {358.119049f, 440}, 1, 1},
        {"coman_next_Button.png", {708, 880}, 1, 1},
        {"level_btn_final.png", {60, 880}, 1, 1},
        {"Lips_Button_use (1).png", {59000, 417}, 1, 1},
        {"Eye_Lash_Move_Button_(1).png", {59000, 417}, 1, 1},
        {"Eye_Shadow_Use_Button_(1).png", {59000, 417}, 1, 1},
        {"Blush_Move_Brush_Button.png", {59000, 417}, 1, 1},
        {"Eye_Brow_Use_Button.png", {59000, 417}, 1, 1},
        {"makeover_Panel.png", {384, 81}, 1, 1},
        {"Next_Button.png", {721.425049f, 80.830727f}, 1, 1},
        {"Back_Button.png", {4300.657238f, 80.830727f}, 1, 1},
        {"Down_Button.png", {720, 210}, 1, 1},
        {"Up_Button.png", {7300, 765}, 1, 1},
        {"comman_Panel.png", {712, 494.061615f}, 1.1f, 1},
        {"Eye_Lance_Button.png", {188, 95}, 1, 1},
        {"Eye_Lash_Button.png", {370, 95}, 1, 1},
        {"Eye_Shadow_Button.png", {554, 95}, 1, 1},
        {"Lips_Button.png", {4420.94809f, 90}, 1, 1},
        {"Blush_Button.png", {6160.604492f, 90}, 1, 1},
        {"Eye_Brow_Button.png", {2010, 90}, 1, 1},
        {"loding_scr_Game_Trailor.png", {-200, 873}, 0.7f, 0.7f},
        {"more_one_More.png", {56.999359f, 759.999878f}, 1.1f, 1.1f},
    };
    for (const Row& r : rows) {
        // Centres are compared and not positions, because a button inside a menu has a position
        // relative to that menu.
        const tiara::Node& n = only(r.image);
        EXPECT_NEAR(centre_of(n).x, r.at.x, 0.01) << r.image;
        EXPECT_NEAR(centre_of(n).y, r.at.y, 0.01) << r.image;
        EXPECT_FLOAT_EQ(n.scale_x(), r.scale_x) << r.image;
        EXPECT_FLOAT_EQ(n.scale_y(), r.scale_y) << r.image;
        EXPECT_TRUE(n.visible()) << r.image;
    }
    // The four panel and bar buttons: the position is the menu's, the scale the item's.
    for (const char* image : {"Next_Button.png", "Back_Button.png", "Down_Button.png", "Up_Button.png"}) {
        const tiara::Node& item = only(image);
        ASSERT_NE(item.parent(), nullptr) << image;
        EXPECT_EQ(item.parent()->parent(), screen_) << image;
        // The menu's position equals the item's centre on the screen, so the item sits at the
        // menu's origin and moving the menu moves the button.
        EXPECT_FLOAT_EQ(item.parent()->position().x, centre_of(item).x) << image;
        EXPECT_FLOAT_EQ(item.parent()->position().y, centre_of(item).y) << image;
        EXPECT_FLOAT_EQ(item.parent()->scale_x(), 1) << image;
    }
}

TEST_F(MakeupBuildTest, OpensWithEyeLensItemsInThePanelAndTheirEvenItemsBadged) {
    ASSERT_NE(open(), nullptr);
    for (const CategoryView& c : category_views()) {
        for (int n = 1; n <= 10; ++n) {
            const tiara::Node& item = only(numbered(c.item_image, n));
            // Only the first five eye lenses start in the panel. The others wait at x 900 but
            // already at the height of their own slot, so a sideways move is enough to bring them
            // in.
            const bool on_view = c.unlock == &GetFree_Eyelance && n <= 5;
            EXPECT_FLOAT_EQ(item.position().x, on_view ? panel_x : 900.0f) << c.name << " " << n;
            EXPECT_FLOAT_EQ(item.position().y, item_point(n).y) << c.name << " " << n;
        }
    }
    const auto badges = nodes_with("Get_free_50.png");
    ASSERT_EQ(badges.size(), 30u);
    for (std::size_t i = 0; i < badges.size(); ++i) {
        EXPECT_FLOAT_EQ(badges[i]->position().x, panel_x) << i;
        // Integer division gives the slot: badges 0 to 5 are on the first and 24 to 29 on the
        // fifth. All thirty stand in the panel's column from the start, whichever of them are
        // shown.
        EXPECT_FLOAT_EQ(badges[i]->position().y, slot_y[i / 6]) << i;  // six per slot
        EXPECT_FLOAT_EQ(badges[i]->scale_x(), 0.8f) << i;
        EXPECT_FLOAT_EQ(badges[i]->scale_y(), 0.8f) << i;
    }
    // The lenses are the items on view, and 2 and 4 are the even ones among the first five.
    EXPECT_EQ(badge_owners(), (std::vector<std::string>{"eye lens 2", "eye lens 4"}));
    EXPECT_EQ(host_calls(), (std::vector<std::string>{"Hide_Box"}));
}

TEST_F(MakeupBuildTest, ResetsTheLooksHandedToTheDressUpSection) {
    // The value 4 is none of the reset values 1, 10 and 11, so each check below passes only if
    // opening the screen really wrote that variable.
    pass_eyebrow_count = pass_lipstic_count = pass_eyelansh_count = 4;
    pass_eyelash_count = pass_eyeshadow_count = pass_blush_count = 4;
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(pass_eyebrow_count, 10);
    EXPECT_EQ(pass_lipstic_count, 1);
    EXPECT_EQ(pass_eyelansh_count, 1);
    EXPECT_EQ(pass_eyelash_count, 11);
    EXPECT_EQ(pass_eyeshadow_count, 11);
    EXPECT_EQ(pass_blush_count, 11);
}

TEST_F(MakeupBuildTest, AFreedEyeLensCategoryLosesItsBuildBadgesWithinOneCheckerPeriod) {
    GetFree_Eyelance = 2;
    ASSERT_NE(open(), nullptr);
    // The badges are shown at build even though the category is already freed; it is the first run
    // of the checker, within 0.1 seconds, that takes them away.
    EXPECT_EQ(visible_badges().size(), 2u);
    driver().run_for(0.1);
    EXPECT_TRUE(visible_badges().empty());
}

TEST_F(MakeupBuildTest, TheCheckerHidesEveryFreedCategorysBadgesAndOnlyThose) {
    ASSERT_NE(open(), nullptr);
    choose(category_views()[1]);  // eyelash, locked: badges on items 2 and 4
    ASSERT_EQ(visible_badges().size(), 2u);
    // Frees a category that is not the one on view. Two checker periods pass, and the eyelash
    // badges must outlast both; they go only when eyelash itself is freed.
    GetFree_Eyelance = 2;
    driver().run_for(0.2);
    EXPECT_EQ(visible_badges().size(), 2u);
    GetFree_Eyelash = 2;
    driver().run_for(0.1);
    EXPECT_TRUE(visible_badges().empty());
}

std::vector<Exit_PopUp_Ad_View*> popups_on(const tiara::Node& screen) {
    std::vector<Exit_PopUp_Ad_View*> out;
    // Looks at the screen's direct children only, and the cast gives null for the ones that are
    // not pop-ups.
    for (tiara::Node* child : screen.children_in_order())
        if (auto* p = dynamic_cast<Exit_PopUp_Ad_View*>(child)) out.push_back(p);
    return out;
}

TEST_F(MakeupBuildTest, AnyKeyOrTheHomeButtonOpensOnePopUpWithTheTapSound) {
    for (bool by_key : {true, false}) {
        SCOPED_TRACE(by_key ? "key" : "home button");
        ASSERT_NE(open(), nullptr);
        // Tries twice in each round: the second key or tap finds the pop-up open and must add
        // neither another pop-up nor another sound. The two keys differ, to show that the choice
        // of key does not matter.
        for (int i = 0; i < 2; ++i) {
            if (by_key)
                driver().key_release(i == 0 ? tiara::KeyCode::space : tiara::KeyCode::back);
            else
                driver().tap(home_point);
        }
        const auto popups = popups_on(*screen_);
        ASSERT_EQ(popups.size(), 1u);
        // Far above the highest menu order of 5, so the pop-up is drawn over the whole screen.
        EXPECT_EQ(popups.front()->z_order(), 2000);
        EXPECT_EQ(open_check, 1);
        EXPECT_EQ(effects(), (std::vector<std::string>{"Button_Click.mp3"}));
        // Cleared by hand because open_check is shared between screens: left at 1, it would keep
        // the home button of the next round from opening anything.
        open_check = 0;
    }
}

TEST_F(MakeupBuildTest, TheHomeButtonDoesNothingWhileAPopUpIsMarkedOpen) {
    ASSERT_NE(open(), nullptr);
    // Only the mark is set and no pop-up exists, which shows that the button goes by open_check
    // and does not search the screen for a pop-up.
    open_check = 1;
    driver().tap(home_point);
    EXPECT_TRUE(popups_on(*screen_).empty());
    EXPECT_TRUE(effects().empty());
}

}  // namespace
