// Turning the panel's pages: slides, settle placements (with their odd spots), Next and Back at
// the ends, the lock during a slide, and the face resets that some page changes make.
#include <vector>

#include "tests/game/spa/spa_fixture.h"

class SpaPagingTest : public SpaTest {
protected:
    // The page's buttons where the settle routine pins them when the panel pages forward (or back
    // to pages 2 to 4), as the tool table has it (the green shower at 561, the cucumber at height
    // 80); every other one off the given edge.
    void expect_settled(int page, float off_x) {
        for (Tool tool : makeover::kAllTools) {
            const tiara::Node& menu = *spa->tool_menus[makeover::index(tool)];
            const makeover::PanelButton& button = makeover::tool_row(tool).button;
            if (button.page == page)
                EXPECT_TRUE(is_at(menu, button.next_settle_x, button.next_settle_y)) << "page " << page;
            else
                EXPECT_FLOAT_EQ(menu.position().x, off_x) << menu.children_in_order()[0]->image_name();
        }
    }
};

TEST_F(SpaPagingTest, ForwardThroughAllPages) {
    for (int page = 2; page <= 5; ++page) {
        next_page();
        EXPECT_EQ(spa->page, page);
        expect_settled(page, -200);
        EXPECT_TRUE(is_at(*spa->back_menu, 37, 225));
        EXPECT_EQ(enabled_items(), 13);
        // Off its page the cucumber waits at height 80 too.
        if (page < 5) {
            EXPECT_TRUE(is_at(*spa->tool_menus[makeover::index(Tool::cucumber)], -200, 80));
        }
    }
    EXPECT_TRUE(is_at(*spa->next_menu, 20000, 20000));
}

TEST_F(SpaPagingTest, BackThroughAllPages) {
    go_to_page(5);
    for (int page = 4; page >= 2; --page) {
        prev_page();
        EXPECT_EQ(spa->page, page);
        expect_settled(page, -200);
        EXPECT_TRUE(is_at(*spa->next_menu, 737, 230));
    }
    prev_page();
    EXPECT_EQ(spa->page, 1);
    expect_settled(1, 1100);
    // Back on page 1 the bandage waits at height 100, not its row height 106.
    EXPECT_TRUE(is_at(*spa->tool_menus[makeover::index(Tool::bandage)], 1100, 100));
    EXPECT_TRUE(is_at(*spa->back_menu, 20000, 20000));
}

TEST_F(SpaPagingTest, SlidesTakeAThirdOfASecond) {
    driver().tap(spa->next_menu->position());
    driver().run_for(0.1);
    const float soap_x = button(Tool::soap).x, steam_x = button(Tool::steam).x;
    EXPECT_LT(soap_x, 181);
    EXPECT_GT(soap_x, -200);
    EXPECT_LT(steam_x, 1100);
    EXPECT_GT(steam_x, 228);
    // Mid-slide the cucumber slides on its row; the green shower and cucumber quirks come only
    // with the settle routine.
    EXPECT_FALSE(spa->next_item->enabled());
    EXPECT_FALSE(spa->back_item->enabled());

    // A second Next during the slide is ignored.
    clear_logs();
    driver().tap(spa->next_menu->position());
    EXPECT_TRUE(effects().empty());
    EXPECT_EQ(spa->page, 2);

    driver().run_for(0.2);
    expect_settled(2, -200);
    EXPECT_TRUE(spa->next_item->enabled());
}

TEST_F(SpaPagingTest, ToolButtonsIgnoreTapsWhileThePanelTurns) {
    // Quick taps on a button sliding in and on one sliding out, both ways.
    const struct {
        bool forward;
        Tool arriving, leaving;
    } turns[] = {{true, Tool::steam, Tool::shower}, {false, Tool::soap, Tool::bandage}};
    for (const auto& turn : turns) {
        driver().tap(turn.forward ? spa->next_menu->position() : spa->back_menu->position());
        clear_logs();
        driver().step(3);
        for (Tool tool : {turn.arriving, turn.leaving}) {
            driver().touch_down(button(tool));
            driver().touch_up(button(tool));
            driver().step(1);
            EXPECT_TRUE(is_at(held(tool), 38400, 63)) << held(tool).image_name();
        }
        EXPECT_TRUE(effects().empty());
        EXPECT_EQ(enabled_items(), 0);
        driver().run_for(0.3);
        EXPECT_EQ(enabled_items(), 13);
    }
    EXPECT_EQ(spa->page, 1);
    expect_settled(1, 1100);
}

TEST_F(SpaPagingTest, SlideInSpotsBeforeTheSettle) {
    go_to_page(4);
    driver().tap(spa->next_menu->position());
    driver().run_for(0.2);
    // The cucumber slides in on its row; only the settle routine drops it to height 80.
    const tiara::Node& cucumber = *spa->tool_menus[makeover::index(Tool::cucumber)];
    EXPECT_GT(cucumber.position().x, 244);
    EXPECT_NEAR(cucumber.position().y, 85.801605, 1e-3);
    driver().run_for(0.15);
    EXPECT_TRUE(is_at(cucumber, 244, 80));

    driver().tap(spa->back_menu->position());
    driver().run_for(0.2);
    const tiara::Node& green = *spa->tool_menus[makeover::index(Tool::green_shower)];
    EXPECT_LT(green.position().x, 561);  // sliding in from the left
    driver().run_for(0.15);
    EXPECT_TRUE(is_at(green, 561, 95));
}

TEST_F(SpaPagingTest, LeavingPageOneClearsBubblesAndHidesDrops) {
    // Lather a bubble, and let the shower put the drops on the face.
    pick(Tool::soap);
    rub(at(417, 711), 5);
    let_put_back();
    pick(Tool::shower);
    rub(at(465, 435), 3);  // nozzle over the eyes: the drops appear at the release
    let_put_back();
    ASSERT_GT(spa->bubbles[0]->scale_x(), 0.5f);
    ASSERT_TRUE(spa->water_drops[0]->visible());

    for (int visit = 0; visit < 2; ++visit) {
        driver().tap(spa->next_menu->position());
        driver().run_for(0.15);
        EXPECT_GT(spa->bubbles[0]->scale_x(), 0.0f);  // shrinking, not gone at once
        driver().run_for(0.2);
        for (auto* bubble : spa->bubbles) EXPECT_EQ(bubble->scale_x(), 0.0f);
        for (auto* drop : spa->water_drops) {
            EXPECT_FALSE(drop->visible());
            EXPECT_EQ(drop->scale_x(), 1.0f);
        }
        prev_page();
        pick(Tool::soap);
        rub(at(417, 711), 5);
        let_put_back();
        pick(Tool::shower);
        rub(at(465, 435), 3);
        let_put_back();
    }
}

TEST_F(SpaPagingTest, LeavingPageFourWashesTheGreenMask) {
    for (bool forward : {true, false}) {
        go_to_page(4);
        pick(Tool::mask_brush);
        rub(at(354, 540), 20);
        let_put_back();
        ASSERT_EQ(spa->green_mask->opacity(), 40);
        forward ? next_page() : prev_page();
        EXPECT_EQ(spa->green_mask->opacity(), 0);
    }
}

TEST_F(SpaPagingTest, LeavingPageFiveLiftsTheCucumber) {
    go_to_page(5);
    pick(Tool::cucumber);
    stroke({at(199, 99), at(355, 540)}, 0.5);
    ASSERT_TRUE(spa->cucumber_on_eye->visible());
    prev_page();
    EXPECT_FALSE(spa->cucumber_on_eye->visible());
    EXPECT_EQ(spa->cucumber_state, 1);
}
