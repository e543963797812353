// The makeup screen as built: the panel and its badges, the reset of the hand-off values, the
// badge checker, and the exit pop-up. Its rows' drawing order and places are pinned by the
// screen's golden dump (screen_dumps_test).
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

// Builds the makeup screen through the fixture's open() and checks it before the player has done
// anything, then frees categories through the GetFree_ globals and lets the clock run to see which
// badges survive. That state is global, so a test sets it before open() when the build has to see
// it, and afterwards when the checker has to notice the change. The pop-up tests send keys or home
// button taps and count the pop-ups among the screen's children.
class MakeupBuildTest : public MakeupTest {};

// Where each item and badge stands is pinned by the screen's golden dump (screen_dumps_test).
TEST_F(MakeupBuildTest, OpensWithEyeLensItemsInThePanelAndTheirEvenItemsBadged) {
    ASSERT_NE(open(), nullptr);
    for (const CategoryView& c : category_views()) {
        for (int n = 1; n <= 10; ++n) {
            const tiara::Node& item = only(numbered(c.item_image, n));
            // The unlock pointer identifies the category here: its address is compared, not the
            // value behind it. A page has five slots, so item 6 belongs to the next page, on slot
            // (6 - 1) % 5 + 1 = 1.
            const bool shown = c.unlock == &GetFree_Eyelance && n <= 5;
            EXPECT_EQ(on_view(item), shown) << c.name << " " << n;
        }
    }
    // Five slots for each of six categories make 5 * 6 = 30 badges, the hidden ones included.
    EXPECT_EQ(nodes_with("Get_free_50.png").size(), 30u);
    EXPECT_EQ(badge_owners(), (std::vector<std::string>{"eye lens 2", "eye lens 4"}));
    EXPECT_EQ(host_calls(), (std::vector<std::string>{"Hide_Box"}));
}

TEST_F(MakeupBuildTest, ResetsTheLooksHandedToTheDressUpSection) {
    // 4 is none of the reset values, so a count the build forgets to reset fails its check.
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
    // The build shows the badges even for a freed category; they go only once time runs.
    EXPECT_EQ(visible_badges().size(), 2u);
    driver().run_for(0.1);
    EXPECT_TRUE(visible_badges().empty());
}

TEST_F(MakeupBuildTest, TheCheckerHidesEveryFreedCategorysBadgesAndOnlyThose) {
    ASSERT_NE(open(), nullptr);
    choose(category_views()[1]);  // eyelash, locked: badges on items 2 and 4
    ASSERT_EQ(visible_badges().size(), 2u);
    // Eye lens is freed while eyelash is on view, so a checker that ignored the category would
    // wrongly clear these two badges.
    GetFree_Eyelance = 2;
    driver().run_for(0.2);
    EXPECT_EQ(visible_badges().size(), 2u);
    GetFree_Eyelash = 2;
    driver().run_for(0.1);
    EXPECT_TRUE(visible_badges().empty());
}

// Looks at direct children only; the pointers are borrowed from the screen's tree.
std::vector<Exit_PopUp_Ad_View*> popups_on(const tiara::Node& screen) {
    std::vector<Exit_PopUp_Ad_View*> out;
    for (tiara::Node* child : screen.children_in_order())
        if (auto* p = dynamic_cast<Exit_PopUp_Ad_View*>(child)) out.push_back(p);
    return out;
}

TEST_F(MakeupBuildTest, AnyKeyOrTheHomeButtonOpensOnePopUpWithTheTapSound) {
    for (bool by_key : {true, false}) {
        SCOPED_TRACE(by_key ? "key" : "home button");
        ASSERT_NE(open(), nullptr);
        // The second input must add neither a pop-up nor a sound. The key round uses two different
        // keys, so the result cannot hang on one key code.
        for (int i = 0; i < 2; ++i) {
            if (by_key)
                driver().key_release(i == 0 ? tiara::KeyCode::space : tiara::KeyCode::back);
            else
                driver().tap(home_point);
        }
        const auto popups = popups_on(*screen_);
        ASSERT_EQ(popups.size(), 1u);
        EXPECT_EQ(popups.front()->z_order(), 2000);
        EXPECT_EQ(open_check, 1);
        EXPECT_EQ(effects(), (std::vector<std::string>{"Button_Click.mp3"}));
        // The mark is global, so it is cleared before the next round opens its screen.
        open_check = 0;
    }
}

TEST_F(MakeupBuildTest, TheHomeButtonDoesNothingWhileAPopUpIsMarkedOpen) {
    ASSERT_NE(open(), nullptr);
    // Only the mark is set and no pop-up exists, which shows that the mark alone blocks the
    // button.
    open_check = 1;
    driver().tap(home_point);
    EXPECT_TRUE(popups_on(*screen_).empty());
    EXPECT_TRUE(effects().empty());
}

}  // namespace
