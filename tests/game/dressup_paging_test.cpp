// Opening categories and paging with Down and Up: item slides, button positions, the lock of the
// two buttons, the shoe rows and the delayed badges.
#include "game/game_state.h"
#include "tests/game/dressup_fixture.h"

namespace {

const char* const dress = "Panel_Dress_Button (%d).png";
const char* const shoes = "Panal_Shoes_(%d).png";
const char* const necklace = "Panel_Necklace_Button (%d).png";

}  // namespace

class DressupPagingTest : public DressupTest {
protected:
    void tap_down() { tap(menu_position("Down_Button.png")); }
    void tap_up() { tap(menu_position("Up_Button.png")); }
    // Items first..last of the pattern stand at x on their rows.
    void expect_items(const char* pattern, int first, int last, float x, const std::array<float, 4>& row_y = rows) {
        for (int n = first; n <= last; ++n)
            expect_at(position_of(item(pattern, n)), x, row_y[(n - 1) % 4], item(pattern, n).c_str());
    }
};

TEST_F(DressupPagingTest, ThroughThreePagesAndBackWithBadgesAfterTheirDelays) {
    open();
    clear_logs();
    tap_down();
    EXPECT_EQ(effects(), std::vector<std::string>{"Button_Click.mp3"});
    expect_at(menu_position("Up_Button.png"), 730, 764, "Up on screen at once");
    EXPECT_TRUE(visible_badges().empty());
    wait(0.8);
    EXPECT_TRUE(visible_badges().empty()) << "badges 3 and 4 wait 1.0 s";
    wait(0.25);
    expect_items(dress, 1, 4, 900);
    expect_items(dress, 5, 8, column_x);
    const std::vector<tiara::Vec2> page2_badges = visible_badges();
    ASSERT_EQ(page2_badges.size(), 2u);
    expect_at(page2_badges[0], column_x, rows[1], "badge on item 6");
    expect_at(page2_badges[1], column_x, rows[3], "badge on item 8");

    // The buttons stay locked until 1.2 s after the move started.
    clear_logs();
    tap_down();
    EXPECT_TRUE(effects().empty());
    EXPECT_EQ(page2_badges.size(), visible_badges().size());
    wait(0.2);

    tap_down();
    expect_at(menu_position("Down_Button.png"), 7300, 185, "Down off-screen at once");
    EXPECT_TRUE(visible_badges().empty());
    wait(1.05);
    expect_items(dress, 5, 8, 900);
    expect_items(dress, 9, 10, column_x);
    EXPECT_TRUE(visible_badges().empty()) << "page 3 has no badge";
    wait(0.2);

    tap_up();
    expect_at(menu_position("Down_Button.png"), 735, 185, "Down back on screen");
    wait(1.05);
    expect_items(dress, 5, 8, column_x);
    expect_items(dress, 9, 10, 900);
    EXPECT_EQ(visible_badges().size(), 2u);
    wait(0.2);

    tap_up();
    expect_at(menu_position("Up_Button.png"), 7230, 764, "Up off-screen again");
    wait(0.9);
    EXPECT_TRUE(visible_badges().empty());
    wait(0.15);
    expect_items(dress, 1, 4, column_x);
    expect_items(dress, 5, 8, 900);
    const std::vector<tiara::Vec2> page1_badges = visible_badges();
    ASSERT_EQ(page1_badges.size(), 2u);
    expect_at(page1_badges[0], column_x, rows[1], "badge on item 2");
}

// Kept on purpose: paging back shows the badges whatever the unlock state; the checker hides them.
TEST_F(DressupPagingTest, PagingBackShowsBadgesOfAFreedCategoryUntilTheNextCheck) {
    GetFree_Dress = 2;
    open();
    tap_down();
    EXPECT_EQ(most_badges_during(1.3), 0u) << "Down shows badges only for a locked category";
    tap_up();
    wait(0.95);
    EXPECT_EQ(most_badges_during(0.2), 2u);
    EXPECT_TRUE(visible_badges().empty());
}

TEST_F(DressupPagingTest, OpeningACategoryShowsItsBadgesAfterADelayOnlyWhileLocked) {
    struct Case {
        std::int32_t state;
        std::size_t badges;
    };
    for (const Case c : {Case{1, 2}, Case{2, 0}}) {
        SCOPED_TRACE(c.state);
        GetFree_Necklace = c.state;
        open();
        clear_logs();
        tap_image("Necklace_Button.png");
        EXPECT_EQ(effects(), std::vector<std::string>{"Button_Click.mp3"});
        expect_items(dress, 1, 4, 900);
        EXPECT_EQ(most_badges_during(0.7), 0u);
        wait(0.15);
        expect_items(necklace, 1, 4, column_x);
        EXPECT_EQ(visible_badges().size(), c.badges);
    }
}

TEST_F(DressupPagingTest, ShoesStandOnTheirOwnRowsWhenOpenedAndPagedDown) {
    open();
    tap_image("Shoes_Button.png");
    wait(1.2);
    expect_items(shoes, 1, 4, shoe_x, shoe_rows);
    tap_down();
    wait(1.2);
    expect_items(shoes, 1, 4, 900, shoe_rows);
    expect_items(shoes, 5, 8, shoe_x, shoe_rows);
    tap_down();
    wait(1.2);
    expect_items(shoes, 5, 8, 900, shoe_rows);
    expect_at(position_of(item(shoes, 9)), shoe_x, shoe_rows[0], "shoe 9 on shoe row 1");
    expect_at(position_of(item(shoes, 10)), column_x, rows[1], "shoe 10 on common row 2");
    tap_up();
    wait(1.2);
    expect_items(shoes, 5, 8, column_x);
    tap_up();
    wait(1.2);
    expect_items(shoes, 1, 4, column_x);
}

// Mended: a category switch stops the page move or the opening slide that is still running.
TEST_F(DressupPagingTest, SwitchingCategoryDuringAMoveParksTheOldItemsForGood) {
    const char* const hair = "Panel_Hair-Button (%d).png";
    for (const bool page_first : {true, false}) {
        SCOPED_TRACE(page_first ? "Down on dresses" : "hair opened");
        open();
        if (page_first)
            tap_down();
        else
            tap_image("Hair_Button.png");
        wait(0.4);
        tap_image("Necklace_Button.png");  // the Down lock does not stop the category column
        expect_items(dress, 1, 8, 900);
        expect_items(hair, 1, 4, 900);
        wait(1.5);
        expect_items(dress, 1, 8, 900);
        expect_items(hair, 1, 4, 900);
        expect_items(necklace, 1, 4, column_x);
    }

    clear_logs();
    tap({column_x, rows[0]});
    EXPECT_EQ(effects(), std::vector<std::string>{"Change_Sound.mp3"});
    EXPECT_TRUE(shows("Necklace_Use (1).png"));
    EXPECT_TRUE(shows("Dress_Use (9).png"));
}

// Mended: switching category cancels the badges a page move or an earlier switch would show.
TEST_F(DressupPagingTest, SwitchingToAFreedCategoryCancelsPendingBadges) {
    for (const bool page_first : {true, false}) {
        SCOPED_TRACE(page_first ? "Down on dresses" : "locked hair opened");
        GetFree_Necklace = 2;
        open();
        if (page_first)
            tap_down();
        else
            tap_image("Hair_Button.png");
        wait(0.3);
        tap_image("Necklace_Button.png");
        EXPECT_EQ(most_badges_during(2.0), 0u);
    }
}

// Mended: Down and Up cancel the badges an earlier move would still show. The 1.2 s lock outlasts
// every badge delay, so only a direct call reaches this.
TEST_F(DressupPagingTest, DownCancelsTheBadgesOfTheSwitchBeforeIt) {
    dressup_section* screen = open();
    ASSERT_NE(screen, nullptr);
    tap_image("Hair_Button.png");  // hair badges 1 and 2 due at 0.8 s
    wait(0.3);
    screen->next_method();  // hair badges 3 and 4 due 1.0 s later, on the same two spots
    EXPECT_EQ(most_badges_during(1.5), 2u);
}

// The category switch, Down and Up each lock the two buttons until 1.2 s after they started; the
// category column keeps answering meanwhile.
TEST_F(DressupPagingTest, EveryMoveLocksDownAndUpUntil1point2SecondsAfterItStarted) {
    struct Case {
        const char* name;
        bool page_down_first;
        const char* move;   // the button that starts the move
        const char* probe;  // the button tried while locked and after
    };
    const Case cases[] = {
        {"category switch", false, "Necklace_Button.png", "Down_Button.png"},
        {"Down", false, "Down_Button.png", "Up_Button.png"},
        {"Up", true, "Up_Button.png", "Down_Button.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        if (c.page_down_first) {
            tap_down();
            wait(1.2);
        }
        const auto press = [this](const char* image) {
            if (only(image).kind() == "MenuItem")
                tap(menu_position(image));
            else
                tap_image(image);
        };
        press(c.move);
        wait(1.0);
        clear_logs();
        press(c.probe);
        EXPECT_TRUE(effects().empty()) << "locked";
        wait(0.2);
        press(c.probe);
        EXPECT_EQ(effects(), std::vector<std::string>{"Button_Click.mp3"}) << "answers again";
    }
}

// The switch slides its items in over 0.8 s, Down and Up over 1.0 s: half-way at half the time.
TEST_F(DressupPagingTest, EachMoveSlidesItsItemsInForItsOwnTime) {
    struct Case {
        const char* button;
        bool page_down_first;
        const char* pattern;
        int incoming;
        double seconds;
    };
    const Case cases[] = {
        {"Necklace_Button.png", false, necklace, 1, 0.8},
        {"Down_Button.png", false, dress, 5, 1.0},
        {"Up_Button.png", true, dress, 1, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        open();
        if (c.page_down_first) {
            tap_down();
            wait(1.2);
        }
        // Down and lift with no frame between: the move starts with the next frame.
        const tiara::Node& pressed = only(c.button);
        const tiara::Vec2 p = pressed.kind() == "MenuItem" ? menu_position(c.button) : pressed.position();
        driver().touch_down(p);
        driver().touch_up(p);
        const std::string incoming = item(c.pattern, c.incoming);
        const float row = rows[(c.incoming - 1) % 4];
        wait(c.seconds / 2);
        // One frame of a slide covers under 4 units.
        EXPECT_NEAR(position_of(incoming).x, (900 + column_x) / 2, 4.0f);
        wait(c.seconds / 2);
        expect_at(position_of(incoming), column_x, row, incoming.c_str());
    }
}

TEST_F(DressupPagingTest, TappingTheOpenCategoryAgainReturnsToItsFirstPage) {
    open();
    tap_down();
    wait(1.3);
    tap_image("Dress_Button.png");
    expect_at(menu_position("Up_Button.png"), 7230, 764, "Up");
    expect_at(menu_position("Down_Button.png"), 735, 185, "Down");
    wait(0.9);
    expect_items(dress, 1, 4, column_x);
    expect_items(dress, 5, 8, 900);
}
