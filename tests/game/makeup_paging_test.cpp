// Choosing a category and paging: the item panel's Down and Up with their slides and badges, the
// category bar's pages, and the lock of Down and Up.
#include <algorithm>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "game/numbered.h"
#include "tests/game/makeup_test_support.h"

using namespace makeup_test;

namespace {

// The four references bind to rows of a static table, so they stay valid in each test. Their
// indexes follow the row order in category_views(); reordering the rows there would make these
// names stand for other categories.
class MakeupPagingTest : public MakeupTest {
protected:
    const CategoryView& eye_lens = category_views()[0];
    const CategoryView& eyelash = category_views()[1];
    const CategoryView& eye_shadow = category_views()[2];
    const CategoryView& lips = category_views()[3];

    // The x of each of the category's ten items, item 1 first.
    std::vector<float> item_xs(const CategoryView& c) const {
        // Goes through only(), so an item image that is missing or shown twice throws here instead
        // of giving a misleading x.
        std::vector<float> xs;
        for (int n = 1; n <= 10; ++n) xs.push_back(only(numbered(c.item_image, n)).position().x);
        return xs;
    }
    // Builds the xs expected at rest: all ten items parked at 900, then the five of page p moved
    // to panel_x. For p = 2 the index runs from (2 - 1) * 5 + 1 = 6 to 10.
    static std::vector<float> page(int p) {
        std::vector<float> xs(10, 900.0f);
        for (int n = 1; n <= 5; ++n) game::nth(xs, (p - 1) * 5 + n) = panel_x;
        return xs;
    }
    // The slots (1 to 5) whose badges are on view.
    std::vector<int> badged_slots() const {
        // Matches each badge's y exactly against the slot heights. A badge at some other height is
        // left out, and two badges on one slot list that slot twice, so a comparison with {2, 4}
        // also catches overlaps.
        std::vector<int> slots;
        for (const tiara::Node* b : visible_badges())
            for (int k = 1; k <= 5; ++k)
                if (b->position().y == game::nth(slot_y, k)) slots.push_back(k);
        return slots;
    }
};

TEST_F(MakeupPagingTest, ChoosingACategorySlidesItsFirstPageInAndShowsItsBadgesAfterTheSlide) {
    ASSERT_NE(open(), nullptr);
    driver().tap(centre_of(only(eyelash.button)));
    EXPECT_EQ(effects(), (std::vector<std::string>{"Button_Click.mp3"}));
    // The previous category's items must be parked at once, without a slide of their own.
    EXPECT_EQ(item_xs(eye_lens), std::vector<float>(10, 900.0f));
    EXPECT_TRUE(badged_slots().empty());
    // The slide lasts between 0.7 and 0.8 s: item 1 is still strictly between 900 and panel_x
    // here, and 0.1 s later all five have settled and the badges appear.
    driver().run_for(0.7);
    EXPECT_TRUE(badged_slots().empty());
    const float halfway = only(numbered(eyelash.item_image, 1)).position().x;
    EXPECT_GT(halfway, panel_x);
    EXPECT_LT(halfway, 900.0f);
    driver().run_for(0.1);
    EXPECT_EQ(item_xs(eyelash), page(1));
    EXPECT_EQ(badged_slots(), (std::vector<int>{2, 4}));
}

TEST_F(MakeupPagingTest, DownAndUpSwapThePagesAndMoveTheBadgesToTheEvenItems) {
    ASSERT_NE(open(), nullptr);
    // choose() waits out the lock on Down, and clearing the logs drops the click of the choice, so
    // the one click expected below belongs to Down.
    choose(eye_shadow);
    clear_logs();
    driver().tap(down_point);
    EXPECT_EQ(effects(), (std::vector<std::string>{"Button_Click.mp3"}));
    EXPECT_TRUE(badged_slots().empty());  // slots 2 and 4 hidden at once
    // Down and Up are on view one at a time. The one that does not apply is moved to x 7300, far
    // outside the 768-wide design, and the other takes its place in the panel.
    EXPECT_FLOAT_EQ(centre_of(only("Down_Button.png")).x, 7300);
    EXPECT_FLOAT_EQ(centre_of(only("Up_Button.png")).x, 720);
    EXPECT_FLOAT_EQ(centre_of(only("Up_Button.png")).y, 765);
    driver().run_for(0.8);
    EXPECT_EQ(item_xs(eye_shadow), page(2));
    EXPECT_EQ(badged_slots(), (std::vector<int>{1, 3, 5}));  // items 6, 8 and 10

    // Together with the 0.8 s above this makes a full second since Down, so the lock has lifted
    // before Up is tapped.
    driver().run_for(0.2);
    driver().tap(up_point);
    EXPECT_EQ(badged_slots(), std::vector<int>{});
    EXPECT_FLOAT_EQ(centre_of(only("Down_Button.png")).x, 720);
    EXPECT_FLOAT_EQ(centre_of(only("Down_Button.png")).y, 219);
    EXPECT_FLOAT_EQ(centre_of(only("Up_Button.png")).x, 7300);
    driver().run_for(0.8);
    EXPECT_EQ(item_xs(eye_shadow), page(1));
    EXPECT_EQ(badged_slots(), (std::vector<int>{2, 4}));
}

TEST_F(MakeupPagingTest, EachCategoryBadgesItsOwnEvenItemsOnBothPages) {
    ASSERT_NE(open(), nullptr);
    for (const CategoryView& c : category_views()) {
        SCOPED_TRACE(c.name);
        // Copied to a string so that the slot number can be appended with +.
        const std::string name = c.name;
        choose(c);
        EXPECT_EQ(badge_owners(), (std::vector<std::string>{name + " 2", name + " 4"}));
        driver().tap(down_point);
        driver().run_for(1.05);
        // These numbers are slots, not items: page 2 has items 6 to 10 in slots 1 to 5, so even
        // items 6, 8 and 10 read as 1, 3 and 5.
        EXPECT_EQ(badge_owners(), (std::vector<std::string>{name + " 1", name + " 3", name + " 5"}));
        driver().tap(up_point);
        driver().run_for(1.05);
        EXPECT_EQ(badge_owners(), (std::vector<std::string>{name + " 2", name + " 4"}));
    }
}

TEST_F(MakeupPagingTest, AFreeCategoryPagesWithoutBadges) {
    // The value 2 makes the category free. It is set before open() so that the screen is built
    // with it; paging must then work as usual while no badge appears at any point.
    GetFree_Eyelash = 2;
    ASSERT_NE(open(), nullptr);
    choose(eyelash);
    EXPECT_TRUE(badged_slots().empty());
    driver().tap(down_point);
    driver().run_for(1.05);
    EXPECT_EQ(item_xs(eyelash), page(2));
    EXPECT_TRUE(badged_slots().empty());
    driver().tap(up_point);
    driver().run_for(1.05);
    EXPECT_EQ(item_xs(eyelash), page(1));
    EXPECT_TRUE(badged_slots().empty());
}

TEST_F(MakeupPagingTest, ACategoryChosenOnPageTwoOpensOnPageOne) {
    ASSERT_NE(open(), nullptr);
    // Item 6 is past the first five, so show_item() leaves the panel on page 2 with Up on view.
    show_item(eyelash, 6);
    driver().tap(centre_of(only(eye_lens.button)));
    driver().run_for(1.05);
    EXPECT_EQ(item_xs(eye_lens), page(1));
    EXPECT_EQ(item_xs(eyelash), std::vector<float>(10, 900.0f));
    EXPECT_FLOAT_EQ(centre_of(only("Down_Button.png")).x, 720);
    EXPECT_FLOAT_EQ(centre_of(only("Down_Button.png")).y, 219);
    EXPECT_FLOAT_EQ(centre_of(only("Up_Button.png")).x, 7300);
    // Down now works from page 1 again.
    driver().tap(down_point);
    driver().run_for(0.8);
    EXPECT_EQ(item_xs(eye_lens), page(2));
}

TEST_F(MakeupPagingTest, DownAndUpAreLockedForOneSecondButTheBarIsNot) {
    ASSERT_NE(open(), nullptr);
    driver().tap(centre_of(only(eyelash.button)));
    driver().run_for(0.9);
    clear_logs();
    // Falls inside the one-second lock. The 0.8 s that follow would be enough for a slide to
    // finish, so items still on page 1 and no click mean that the tap was ignored, not merely
    // late.
    driver().tap(down_point);
    driver().run_for(0.8);
    EXPECT_EQ(item_xs(eyelash), page(1));
    EXPECT_TRUE(effects().empty());

    // From here on three taps are made within the new lock, one on a category and two on the bar's
    // arrows, and each must give its click.
    driver().tap(centre_of(only(eye_lens.button)));
    driver().run_for(0.5);
    driver().tap(bar_next_point);
    EXPECT_LT(centre_of(only(lips.button)).x, 768);
    driver().tap(bar_back_point);
    EXPECT_LT(centre_of(only(eye_lens.button)).x, 768);
    EXPECT_EQ(effects(), (std::vector<std::string>(3, "Button_Click.mp3")));

    driver().run_for(0.5);  // one second after the last choice
    driver().tap(down_point);
    driver().run_for(0.8);
    EXPECT_EQ(item_xs(eye_lens), page(2));
}

TEST_F(MakeupPagingTest, TheBarShowsThreeCategoriesAPageWithNextOrBackAtTheEnd) {
    ASSERT_NE(open(), nullptr);
    // Lists the buttons whose centre lies inside the screen's width as "x image", with x cut to a
    // whole number, so one comparison checks both which buttons are shown and where.
    auto on_view = [this] {
        std::vector<std::string> shown;
        for (const char* image : {"Eye_Lance_Button.png", "Eye_Lash_Button.png", "Eye_Shadow_Button.png",
                                  "Lips_Button.png", "Blush_Button.png", "Eye_Brow_Button.png", "Next_Button.png",
                                  "Back_Button.png"}) {
            const float x = centre_of(only(image)).x;
            if (x > 0 && x < 768) shown.push_back(std::to_string(static_cast<int>(x)) + " " + image);
        }
        // Compares the leading numbers, since text order would put "242 ..." before "43 ...".
        std::sort(shown.begin(), shown.end(), [](const std::string& a, const std::string& b) {
            return std::stoi(a) < std::stoi(b);
        });
        return shown;
    };
    const std::vector<std::string> first = {"188 Eye_Lance_Button.png", "370 Eye_Lash_Button.png",
                                            "554 Eye_Shadow_Button.png", "721 Next_Button.png"};
    EXPECT_EQ(on_view(), first);
    driver().tap(bar_next_point);
    EXPECT_EQ(on_view(), (std::vector<std::string>{"43 Back_Button.png", "242 Eye_Brow_Button.png",
                                                   "442 Lips_Button.png", "616 Blush_Button.png"}));
    driver().tap(bar_back_point);
    EXPECT_EQ(on_view(), first);
    EXPECT_FLOAT_EQ(centre_of(only("Eye_Brow_Button.png")).x, 2420.276062f);
    // The bar page is independent of the selected category and of the item page.
    EXPECT_EQ(item_xs(eye_lens), page(1));
}

// Choosing a category while the previous one's items still slide in must not let those slides
// carry them back into the panel over the new category's items.
TEST_F(MakeupPagingTest, ACategoryChosenDuringASlideParksThePreviousItemsForGood) {
    ASSERT_NE(open(), nullptr);
    driver().tap(centre_of(only(eyelash.button)));
    driver().run_for(0.4);
    // Only 0.4 s into the eyelash slide, about halfway. The 1.05 s wait below also runs past the
    // moment that slide would have ended, so an item it carried back would show.
    driver().tap(centre_of(only(eye_shadow.button)));
    driver().run_for(1.05);
    EXPECT_EQ(item_xs(eyelash), std::vector<float>(10, 900.0f));
    EXPECT_EQ(item_xs(eye_shadow), page(1));
    EXPECT_EQ(badge_owners(), (std::vector<std::string>{"eye shadow 2", "eye shadow 4"}));
    clear_logs();
    // Item 1 of both categories rests in the same slot, so this tap shows which one answers: the
    // eyelash tool must stay parked at 20000 while the eye shadow tool is on its way from 900 to
    // 590.
    tap_item(1);
    EXPECT_EQ(effects(), (std::vector<std::string>{"Change_Sound.mp3"}));
    EXPECT_FLOAT_EQ(only("Eye_Lash_Move_Button_(1).png").position().x, 20000);
    EXPECT_GT(only("Eye_Shadow_Use_Button_(1).png").position().x, 590);
    EXPECT_LE(only("Eye_Shadow_Use_Button_(1).png").position().x, 900);
}

// The badges shown after a category choice are the new category's alone, whatever an earlier
// choice or page change was about to show: no badge over an odd item or a free category.
TEST_F(MakeupPagingTest, ACategoryChoiceCancelsTheBadgesStillToComeFromBefore) {
    struct Case {
        const char* before;
        bool eye_shadow_free;
        std::vector<std::string> badges;
    };
    const Case cases[] = {
        {"Down", false, {"eye shadow 2", "eye shadow 4"}},
        {"Down", true, {}},
        {"eyelash", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + (c.eye_shadow_free ? ", eye shadow free" : ""));
        // Set for each case, 2 for free and 1 for not free, so that the value from the case before
        // does not carry over.
        GetFree_Eyeshadow = c.eye_shadow_free ? 2 : 1;
        ASSERT_NE(open(), nullptr);
        driver().run_for(1.0);
        // The std::string makes == compare the text; two const char pointers would compare
        // addresses.
        driver().tap(std::string(c.before) == "Down" ? down_point : centre_of(only(eyelash.button)));
        // Short of the 0.8 s after which badges appear, so those of the first tap are still to
        // come when eye shadow is chosen. At the check 1.45 s have passed and they would have
        // shown.
        driver().run_for(0.4);
        driver().tap(centre_of(only(eye_shadow.button)));
        driver().run_for(1.05);
        EXPECT_EQ(badge_owners(), c.badges);
    }
}

}  // namespace
