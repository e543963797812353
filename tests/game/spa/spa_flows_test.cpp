// Treatments that take two tools: the shower wets the face and the towel dries it; the soap
// lathers and the shower rinses; the mask brush builds the green mask and the green shower
// washes it off.
#include <vector>

#include "tests/game/spa/spa_fixture.h"

namespace {

std::vector<tiara::Vec2> through(const game::DesignPoint* points, std::size_t count, double dx = 0, double dy = 0) {
    std::vector<tiara::Vec2> out;
    for (std::size_t i = 0; i < count; ++i) out.push_back(at(points[i].x + dx, points[i].y + dy));
    return out;
}

// The shower's nozzle works 80 left of and 80 above the finger.
constexpr double kNozzleDx = 80, kNozzleDy = -80;

}  // namespace

class SpaFlowTest : public SpaTest {
protected:
    void wet_the_face() {
        pick(Tool::shower);
        stroke({at(600, 300), at(465, 435)}, 0.2);
        let_put_back();
    }
    void lather(std::size_t bubbles) {
        pick(Tool::soap);
        stroke(through(makeover::kBubbles, bubbles), 0.1);
        let_put_back();
    }
};

TEST_F(SpaFlowTest, ShowerThenTowelDriesTheFaceAndOpensTheEyes) {
    wet_the_face();
    for (auto* drop : spa->water_drops) {
        ASSERT_TRUE(drop->visible());
        ASSERT_FLOAT_EQ(drop->scale_x(), 1.0f);
        ASSERT_FLOAT_EQ(drop->scale_y(), 1.0f);
    }

    pick(Tool::towel);
    ASSERT_TRUE(spa->eye_close_sprite->visible());
    const std::vector<tiara::Vec2> pass = through(makeover::kDrops, makeover::kDropCount);
    driver().touch_down(pass.front());
    driver().step(1);
    // Touched, a drop shrinks over a second rather than vanishing.
    driver().touch_move(pass.front());
    driver().step(1);
    EXPECT_GT(spa->water_drops[0]->scale_x(), 0.9f);
    EXPECT_LT(spa->water_drops[0]->scale_x(), 1.0f);
    // A first pass starts every drop shrinking.
    move_along(pass, 0.1);
    EXPECT_LT(spa->water_drops[0]->scale_x(), 0.5f);
    // A pause off the face lets the shrinking run out; a second pass meets only dry drops.
    std::vector<tiara::Vec2> pause(12, at(650, 900));
    pause.insert(pause.begin(), pass.back());
    move_along(pause, 0.1);
    std::vector<tiara::Vec2> back_again = pass;
    back_again.insert(back_again.begin(), at(650, 900));
    move_along(back_again, 0.1);
    for (auto* drop : spa->water_drops) EXPECT_EQ(drop->scale_x(), 0.0f);
    EXPECT_FALSE(spa->eye_close_sprite->visible());
    EXPECT_TRUE(systems("level_pa.plist").empty());
    driver().touch_up(pass.back());
    ASSERT_EQ(systems("level_pa.plist").size(), 1u);
    EXPECT_EQ(systems("level_pa.plist")[0]->z_order(), 7);
    EXPECT_FLOAT_EQ(systems("level_pa.plist")[0]->duration(), 0.3f);
}

TEST_F(SpaFlowTest, SoapThenShowerRinsesTheFirstFourteenBubbles) {
    lather(makeover::kBubbleCount);
    for (auto* bubble : spa->bubbles) ASSERT_FLOAT_EQ(bubble->scale_x(), 0.9f);

    // A shower that misses the bubbles earns nothing.
    pick(Tool::shower);
    rub(at(700, 960), 3);
    EXPECT_TRUE(systems("progressDoneParticles.plist").empty());
    let_put_back();

    pick(Tool::shower);
    stroke(through(makeover::kBubbles, makeover::kRinseTestedBubbles, kNozzleDx, kNozzleDy), 0.1);
    for (std::size_t i = 0; i < makeover::kRinseTestedBubbles; ++i) EXPECT_EQ(spa->bubbles[i]->scale_x(), 0.0f) << i;
    EXPECT_EQ(systems("progressDoneParticles.plist").size(), 1u);
}

TEST_F(SpaFlowTest, RinseRewardIgnoresTheLastTenBubbles) {
    lather(makeover::kBubbleCount);
    pick(Tool::shower);
    // Rinse only bubbles 1 to 14, keeping the nozzle off 15 to 24 where it can.
    stroke(through(makeover::kBubbles, makeover::kRinseTestedBubbles, kNozzleDx, kNozzleDy), 0.1);
    int still_lathered = 0;
    for (std::size_t i = makeover::kRinseTestedBubbles; i < makeover::kBubbleCount; ++i)
        still_lathered += spa->bubbles[i]->scale_x() > 0;
    EXPECT_GT(still_lathered, 0);
    EXPECT_EQ(systems("progressDoneParticles.plist").size(), 1u);
}

TEST_F(SpaFlowTest, MaskBrushThenGreenShowerWashesTheMaskOff) {
    go_to_page(4);
    pick(Tool::mask_brush);
    rub(at(354, 540), 130);
    let_put_back();
    ASSERT_EQ(spa->green_mask->opacity(), 255);

    pick(Tool::green_shower);
    // Nozzle over the mask for 100 moves: thinner, not yet gone, no reward.
    rub(at(434, 426), 100);
    EXPECT_EQ(spa->green_mask->opacity(), 55);
    EXPECT_EQ(effects(), (std::vector<std::string>{"shower.mp3", "tools_picked.mp3", "wow.mp3"}));
    EXPECT_EQ(systems("cleanParticles.plist").size(), 1u);  // only the sparkle trail
    let_put_back();
    EXPECT_TRUE(is_at(*spa->tool_menus[makeover::index(Tool::green_shower)], 561.70874, 95));

    pick(Tool::green_shower);
    rub(at(434, 426), 26);
    EXPECT_EQ(spa->green_mask->opacity(), 0);
    const auto clean = systems("cleanParticles.plist");
    ASSERT_EQ(clean.size(), 2u);
    tiara::ParticleSystem* burst = clean[0] == spa->sparkle_trail ? clean[1] : clean[0];
    EXPECT_FLOAT_EQ(burst->duration(), 0.6f);
    EXPECT_TRUE(is_at(*burst, 384, 512));
    driver().run_for(0.25);
    EXPECT_TRUE(flying(held(Tool::green_shower), at(434, 426), at(536, -191)));
}

TEST_F(SpaFlowTest, ShowerPickedWhileDropsStillShrinkWetsTheFaceAgain) {
    wet_the_face();
    pick(Tool::towel);
    stroke(through(makeover::kDrops, makeover::kDropCount), 0.1);
    driver().run_for(0.35);  // the put-back; the drops the towel met are still shrinking
    int shrinking = 0;
    for (auto* drop : spa->water_drops) shrinking += drop->scale_x() > 0 && drop->scale_x() < 1;
    ASSERT_GT(shrinking, 0);

    wet_the_face();
    for (auto* drop : spa->water_drops) {
        EXPECT_TRUE(drop->visible());
        EXPECT_FLOAT_EQ(drop->scale_x(), 1.0f);
        EXPECT_FLOAT_EQ(drop->scale_y(), 1.0f);
    }
}

TEST_F(SpaFlowTest, ShowerRightAfterTheSoapRinsesForGood) {
    pick(Tool::soap);
    rub(at(417, 711), 5);  // bubble 1 lathers over half a second
    driver().run_for(0.3);  // the put-back
    pick(Tool::shower);
    // The nozzle over bubble 1 while its lather is still growing.
    rub(at(417 + kNozzleDx, 711 + kNozzleDy), 1);
    EXPECT_EQ(spa->bubbles[0]->scale_x(), 0.0f);
    driver().run_for(0.5);
    EXPECT_EQ(spa->bubbles[0]->scale_x(), 0.0f);
}
