// The dress-up screen as the player first sees it: the makeup looks handed over, the start outfit,
// and the first page of dresses with its badges. The drawing order and every control's place are
// pinned by the screen's golden dump (screen_dumps_test).
#include <array>

#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"
#include "game/game_state.h"
#include "game/level_screen.h"
#include "tests/game/dressup_fixture.h"

namespace {

// The place and scale expected of one makeup layer. Positions are compared within 1e-3, scales to
// float precision.
struct Look {
    const char* image;
    float x, y, scale_x, scale_y;
};

const std::array<const char*, 7> start_outfit = {
    "Shoes_Use_(9).png", "Dress_Use (9).png",   "Necklace_Use (8).png", "Hair_Up_Use (1).png",
    "Hair_Net_Use (1).png", "Earing-Use (1).png", "Flower_Use_(2).png",
};

}  // namespace

TEST_F(DressupTest, FromTheHubShowsTheResetLooksAndTheStartOutfit) {
    open_screen<level_screen>();
    // This spot on the hub opens the dress-up screen, so the screen is reached here as a player
    // reaches it and not through open().
    tap({378, 212});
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
        // only() also records a failure if the image is shown twice, so a look that was added
        // double is caught here.
        tiara::Node& layer = only(look.image);
        expect_at(layer.position(), look.x, look.y, look.image);
        EXPECT_FLOAT_EQ(layer.scale_x(), look.scale_x) << look.image;
        EXPECT_FLOAT_EQ(layer.scale_y(), look.scale_y) << look.image;
    }
    for (const char* worn : start_outfit) {
        // All the worn pieces share this one position.
        expect_at(position_of(worn), 384, 512, worn);
        EXPECT_TRUE(only(worn).visible()) << worn;
    }
}

TEST_F(DressupTest, MakeupLooksChosenBeforeAreWornAsNumbered) {
    // The counts are set before open() because the screen takes its looks from them as it is
    // built. All six differ, so a look that read another's count would show the wrong image.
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
    EXPECT_FALSE(shows("Lips_Use (1).png"));
    EXPECT_FALSE(shows("Eye_Brow_Use_(10).png"));
}

// Where each control, item and badge stands is pinned by the screen's golden dump
// (screen_dumps_test); here, what stands where the player can see it.
TEST_F(DressupTest, OpensOnTheFirstPageOfDressesWithTwoBadges) {
    open();
    // A page holds four items, so dresses 1 to 4 are in view. The other dresses and all the shoes
    // must exist as nodes too, since only() fails on a missing image, but they stand out of sight.
    for (int n = 1; n <= 10; ++n) {
        EXPECT_EQ(on_view(only(item("Panel_Dress_Button (%d).png", n))), n <= 4) << "dress " << n;
        EXPECT_FALSE(on_view(only(item("Panal_Shoes_(%d).png", n)))) << "shoes " << n;
    }
    // Seven categories with four badged items each (2, 4, 6 and 8) give 28 badge nodes from the
    // start, of which two are visible.
    EXPECT_EQ(nodes_with("Get_free_50.png").size(), 28u);
    const std::vector<tiara::Vec2> badges = visible_badges();
    ASSERT_EQ(badges.size(), 2u);
    EXPECT_EQ(badges[0], position_of(item("Panel_Dress_Button (%d).png", 2))) << "badge 1 on dress item 2";
    EXPECT_EQ(badges[1], position_of(item("Panel_Dress_Button (%d).png", 4))) << "badge 2 on dress item 4";
    EXPECT_EQ(host_calls(), std::vector<std::string>{"Hide_Box"});
}

TEST_F(DressupTest, DressBadgesOfAFreedCategoryVanishAtTheFirstCheck) {
    // Set before opening, so the badges still appear at first and go only when the check runs.
    GetFree_Dress = 2;
    open();  // the screen's first frame
    // open() has already run one frame, so this reaches the fifth and the next step the sixth.
    driver().step(4);
    EXPECT_EQ(visible_badges().size(), 2u) << "no check before 0.1 s";
    driver().step(1);
    EXPECT_TRUE(visible_badges().empty()) << "the first check, 0.1 s after the start";
}

TEST_F(DressupTest, EveryVisitStartsFromTheStartOutfit) {
    open();
    tap_image(item("Panel_Dress_Button (%d).png", 3));
    // Without this, the check after reopening would pass even if the tap had never changed the
    // dress.
    ASSERT_TRUE(shows("Dress_Use (3).png"));
    open();
    EXPECT_FALSE(shows("Dress_Use (3).png"));
    for (const char* worn : start_outfit) EXPECT_TRUE(shows(worn)) << worn;
}
