// The dress-up screen as the player first sees it: the makeup looks handed over, the start outfit,
// the first page of dresses with its badges, and the drawing order.
#include <array>

#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"
#include "game/game_state.h"
#include "game/level_screen.h"
#include "tests/game/dressup_fixture.h"

namespace {

// One row of the makeup table: a layer's image with its expected place and scale. The axes are
// kept apart because Eye_Lance_Use is 0.28 wide but 0.26 high.
struct Look {
    const char* image;
    float x, y, scale_x, scale_y;
};

// Listed in the order the layers are drawn, which DrawsInBuildOrder repeats in its own list. The
// other tests here use it as a set, so order matters for reading but not for them.
const std::array<const char*, 7> start_outfit = {
    "Shoes_Use_(9).png", "Dress_Use (9).png",   "Necklace_Use (8).png", "Hair_Up_Use (1).png",
    "Hair_Net_Use (1).png", "Earing-Use (1).png", "Flower_Use_(2).png",
};

}  // namespace

// Enters through level_screen because that path gives other looks than a direct open(): the
// eyebrow is number 10 here, but number 1 in DrawsInBuildOrder.
TEST_F(DressupTest, FromTheHubShowsTheResetLooksAndTheStartOutfit) {
    open_screen<level_screen>();
    tap({378, 212});
    // Stops here if the tap led elsewhere, as the lookups below would then fail for each image and
    // hide the real cause.
    ASSERT_NE(driver().screen_as<dressup_section>(), nullptr);

    const std::array<Look, 7> looks = {{
        {"Lips_Use (1).png", 391.078094f, 753.627686f, 0.26f, 0.26f},
        {"Blush_Use (11).png", 392.050659f, 768.540283f, 0.28f, 0.28f},
        {"Eye_Shadow_Use (11).png", 392.050659f, 799.446167f, 0.28f, 0.28f},
        {"Eye.png", 400.047272f, 787.559326f, 0.29f, 0.29f},
        {"Eye_Lance_Use (1).png", 392.050659f, 794.475281f, 0.28f, 0.26f},
        {"Eye_Lash_Use (11).png", 393.023224f, 799.446167f, 0.28f, 0.28f},
        {"Eye_Brow_Use_(10).png", 392.050659f, 812.413696f, 0.28f, 0.28f},
    }};
    for (const Look& look : looks) {
        // only() also proves that a look is not built twice.
        tiara::Node& layer = only(look.image);
        expect_at(layer.position(), look.x, look.y, look.image);
        EXPECT_FLOAT_EQ(layer.scale_x(), look.scale_x) << look.image;
        EXPECT_FLOAT_EQ(layer.scale_y(), look.scale_y) << look.image;
    }
    for (const char* worn : start_outfit) {
        // The outfit images share one spot, the centre of the design area, so each picture must
        // carry its own offset to the body part it covers.
        expect_at(position_of(worn), 384, 512, worn);
        EXPECT_TRUE(only(worn).visible()) << worn;
    }
}

TEST_F(DressupTest, MakeupLooksChosenBeforeAreWornAsNumbered) {
    // The counters are set before open() because the screen picks its images while it is built.
    // The six values differ, so a layer reading the wrong counter would show a wrong number.
    pass_lipstic_count = 3;
    pass_blush_count = 5;
    pass_eyeshadow_count = 7;
    pass_eyelansh_count = 2;
    pass_eyelash_count = 9;
    pass_eyebrow_count = 4;
    open();
    for (const char* image : {"Lips_Use (3).png", "Blush_Use (5).png", "Eye_Shadow_Use (7).png",
                              "Eye_Lance_Use (2).png", "Eye_Lash_Use (9).png", "Eye_Brow_Use_(4).png"})
        EXPECT_EQ(nodes_with(image).size(), 1u) << image;
    // Number 1 lips and number 10 eyebrows are what the hub path shows, so finding either here
    // would mean the chosen number was ignored or a second layer was added.
    EXPECT_FALSE(shows("Lips_Use (1).png"));
    EXPECT_FALSE(shows("Eye_Brow_Use_(10).png"));
}

TEST_F(DressupTest, OpensOnTheFirstPageOfDressesWithTwoBadges) {
    open();
    for (int n = 1; n <= 10; ++n) {
        // Dresses 1 to 4 stand in the panel; 5 to 10 are parked at x 900, beyond the 768 wide
        // design area.
        const float x = n <= 4 ? column_x : 900.0f;
        // Four rows repeat for each page: item 6 gives (6 - 1) % 4 = 1, so it waits on the same
        // row as item 2 and slides in sideways.
        expect_at(position_of(item("Panel_Dress_Button (%d).png", n)), x, rows[(n - 1) % 4], "dress item");
        // Shoes are parked from the first to the last, since dresses are the category open at the
        // start.
        expect_at(position_of(item("Panal_Shoes_(%d).png", n)), 900, rows[(n - 1) % 4], "shoe item");
    }
    // Seven categories with four badged items each (2, 4, 6 and 8) make 28. The badges exist from
    // the start, and paging merely shows or hides them.
    EXPECT_EQ(nodes_with("Get_free_50.png").size(), 28u);
    const std::vector<tiara::Vec2> badges = visible_badges();
    // Fatal, because the next two lines index the list.
    ASSERT_EQ(badges.size(), 2u);
    expect_at(badges[0], column_x, rows[1], "badge 1 on dress item 2");
    expect_at(badges[1], column_x, rows[3], "badge 2 on dress item 4");

    expect_at(menu_position("Down_Button.png"), 735, 185.651337f, "Down");
    // Up has nothing to go back to on page 1, so it waits far to the right until Down is tapped.
    expect_at(menu_position("Up_Button.png"), 7300, 764, "Up off-screen");
    expect_at(menu_position("more_one_More.png"), 607.999084f, 877.999817f, "more games");
    const std::vector<tiara::Node*> homes = nodes_with("level_btn_final.png");
    ASSERT_EQ(homes.size(), 2u);
    expect_at(homes[0]->position(), 67, 880, "home");
    // The second home button takes over at the finish, when it moves to x 67 and the first one
    // leaves.
    expect_at(homes[1]->position(), 6700, 854, "second home off-screen");
    // Compares the whole list, so an extra host call during opening fails as well as a missing
    // one.
    EXPECT_EQ(host_calls(), std::vector<std::string>{"Hide_Box"});
}

// Image, place, scale and z of every control, as the player sees them at build. Menus are given by
// their menu's position and their item's scale.
TEST_F(DressupTest, EveryControlStandsWhereTheLayoutPutsIt) {
    struct Control {
        const char* image;
        std::size_t index;  // among the nodes showing the image, in drawing order
        float x, y, scale_x, scale_y;
        int z;
    };
    const Control controls[] = {
        {"dressup_bg.png", 0, 384, 512, 1, 1, 0},
        {"dressup_character.png", 0, 384, 512, 1, 1, 0},
        {"coman_next_Button.png", 0, 708, 880, 1, 1, 0},
        {"level_btn_final.png", 0, 67, 880, 1, 1, 0},
        {"level_btn_final.png", 1, 6700, 854, 1, 1, 2},
        {"comman_Panel.png", 0, 712, 479, 1.1f, 1, 0},
        {"Dress_Button.png", 0, 67, 778, 0.7f, 0.7f, 2},
        {"Necklace_Button.png", 0, 67, 669, 0.7f, 0.7f, 2},
        {"Hair_Button.png", 0, 67, 559, 0.7f, 0.7f, 2},
        {"Earing_Button.png", 0, 67, 449, 0.7f, 0.7f, 2},
        {"Shoes_Button.png", 0, 67, 338, 0.7f, 0.7f, 2},
        {"Hair_Net_Button.png", 0, 67, 228, 0.7f, 0.7f, 2},
        {"Flower_Button.png", 0, 67, 116, 0.7f, 0.7f, 2},
        {"Down_Button.png", 0, 735, 185.651337f, 1, 1, 2},
        {"Up_Button.png", 0, 7300, 764, 1, 1, 2},
        {"loding_scr_Game_Trailor.png", 0, -200, 873, 0.7f, 0.7f, 1},
        {"more_one_More.png", 0, 607.999084f, 877.999817f, 1.1f, 1.1f, 1},
    };
    open();
    for (const Control& c : controls) {
        SCOPED_TRACE(c.image);
        const std::vector<tiara::Node*> found = nodes_with(c.image);
        // Guards the indexing below: index 1, the second home button, needs at least two nodes.
        ASSERT_GT(found.size(), c.index);
        const tiara::Node& node = *found[c.index];
        const bool in_menu = node.kind() == "MenuItem";
        // A menu item's position is relative to its menu, so place and z are read from the parent,
        // while the scale below is still read from the item itself.
        const tiara::Node& placed = in_menu ? *node.parent() : node;
        expect_at(placed.position(), c.x, c.y);
        EXPECT_EQ(placed.z_order(), c.z);
        EXPECT_FLOAT_EQ(node.scale_x(), c.scale_x);
        EXPECT_FLOAT_EQ(node.scale_y(), c.scale_y);
    }
    // z 1 puts the worn items over the panel and its items at 0 and under the category column at
    // 2.
    for (const char* worn : start_outfit) EXPECT_EQ(only(worn).z_order(), 1) << worn;

    struct Items {
        const char* pattern;
        float scale;
    };
    const Items items[] = {
        {"Panel_Dress_Button (%d).png", 0.85f}, {"Panel_Necklace_Button (%d).png", 1},
        {"Panel_Hair-Button (%d).png", 1},      {"Panel_Earing-Button (%d).png", 1},
        {"Panal_Shoes_(%d).png", 0.9f},         {"Panel_Hair_Net_Button (%d).png", 0.8f},
        {"Panal_Flower_(%d).png", 1},
    };
    for (const Items& category : items) {
        // Covers parked items too, so a wrong scale on a later page shows without paging to it.
        for (int n = 1; n <= 10; ++n) {
            const tiara::Node& node = only(item(category.pattern, n));
            EXPECT_FLOAT_EQ(node.scale_x(), category.scale) << node.image_name();
            EXPECT_FLOAT_EQ(node.scale_y(), category.scale) << node.image_name();
            EXPECT_EQ(node.z_order(), 0) << node.image_name();
        }
    }
    for (const tiara::Node* badge : nodes_with("Get_free_50.png")) {
        EXPECT_FLOAT_EQ(badge->scale_x(), 0.8f);
        EXPECT_FLOAT_EQ(badge->scale_y(), 0.8f);
        EXPECT_EQ(badge->z_order(), 0);
    }
}

TEST_F(DressupTest, DressBadgesOfAFreedCategoryVanishAtTheFirstCheck) {
    GetFree_Dress = 2;
    open();  // the screen's first frame
    // The frame run by open() plus these four make five, about 0.083 s at 60 frames a second. The
    // single step below is the sixth and reaches 0.1 s.
    driver().step(4);
    // The badges are up although the category is already free: building ignores the unlock state,
    // and the periodic check takes them down.
    EXPECT_EQ(visible_badges().size(), 2u) << "no check before 0.1 s";
    driver().step(1);
    EXPECT_TRUE(visible_badges().empty()) << "the first check, 0.1 s after the start";
}

// Equal-z children draw in the order they were added, so the build order is what the player sees:
// shoes under the dress, badges over the items, the category column over the worn items, the lips
// over everything but particles.
TEST_F(DressupTest, DrawsInBuildOrder) {
    // Opened directly: the makeup looks keep their process start values.
    dressup_section* screen = open();
    ASSERT_NE(screen, nullptr);
    std::vector<std::string> drawn;
    for (tiara::Node* child : screen->children_in_order()) {
        // A menu has no picture of its own, so one with a single item is listed under that item's
        // image.
        const bool menu = child->kind() == "Menu" && child->child_count() == 1;
        drawn.push_back(menu ? child->children_in_order().front()->image_name() : child->image_name());
    }
    // A selection, not the full list: one or two items stand for a category, and nodes left out
    // are skipped by the scan below.
    const std::vector<std::string> expected = {
        "dressup_bg.png", "coman_next_Button.png", "level_btn_final.png", "dressup_character.png",
        "Blush_Use (11).png", "Eye_Shadow_Use (11).png", "Eye.png", "Eye_Lance_Use (1).png",
        "Eye_Lash_Use (11).png", "Eye_Brow_Use_(1).png", "comman_Panel.png",
        "Panel_Dress_Button (1).png", "Panel_Dress_Button (10).png", "Panel_Hair-Button (1).png",
        "Panel_Hair_Net_Button (1).png", "Panel_Necklace_Button (1).png", "Panel_Earing-Button (1).png",
        "Panal_Shoes_(1).png", "Panal_Flower_(10).png", "Get_free_50.png",
        "Shoes_Use_(9).png", "Dress_Use (9).png", "Necklace_Use (8).png", "Hair_Up_Use (1).png",
        "Hair_Net_Use (1).png", "Earing-Use (1).png", "Flower_Use_(2).png",
        "loding_scr_Game_Trailor.png", "more_one_More.png", "Down_Button.png", "Up_Button.png",
        "Dress_Button.png", "Hair_Button.png", "Necklace_Button.png", "Earing_Button.png",
        "Hair_Net_Button.png", "Shoes_Button.png", "Flower_Button.png", "level_btn_final.png",
        "Lips_Use (1).png",
    };
    // Each expected name appears after the previous one.
    std::size_t at = 0;
    for (const std::string& name : expected) {
        while (at < drawn.size() && drawn[at] != name) ++at;
        ASSERT_LT(at, drawn.size()) << name << " missing or out of order";
        // Steps past the match so that one node cannot serve two entries: the second
        // level_btn_final.png must be a later node than the first.
        ++at;
    }
    // Reached with a non-empty list, since the fatal check above fails first when nothing was
    // drawn.
    EXPECT_EQ(drawn.back(), "Lips_Use (1).png");
}

TEST_F(DressupTest, EveryVisitStartsFromTheStartOutfit) {
    open();
    // Dress 3 has an odd number and is never locked, so one tap is enough to put it on.
    tap_image(item("Panel_Dress_Button (%d).png", 3));
    // Without this the check after the second open() would pass even if the tap had done nothing.
    ASSERT_TRUE(shows("Dress_Use (3).png"));
    open();
    EXPECT_FALSE(shows("Dress_Use (3).png"));
    for (const char* worn : start_outfit) EXPECT_TRUE(shows(worn)) << worn;
}
