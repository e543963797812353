// Each tool at work: a drag that does its job, the release with its reward (or none), the
// fly-back and the put-back.
#include <cmath>
#include <string>
#include <vector>

#include "game/off_screen.h"
#include "tests/game/spa/spa_fixture.h"

TEST_F(SpaTest, SoapLathersAndLiftsTheDirt) {
    pick(Tool::soap);
    rub(at(354, 586), 10);  // over bubble 7 and the dirt
    EXPECT_EQ(spa->dirt_mask->opacity(), 205);
    EXPECT_GT(spa->bubbles[6]->scale_x(), 0.0f);
    EXPECT_EQ(spa->bubbles[0]->scale_x(), 0.0f);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"effect tools_picked.mp3", "stopall", "effect cool.mp3"}));
    ASSERT_EQ(systems("successMiniGame.plist").size(), 1u);
    const tiara::ParticleSystem& burst = *systems("successMiniGame.plist")[0];
    EXPECT_TRUE(is_at(burst, 384, 512));
    EXPECT_EQ(burst.z_order(), 7);
    EXPECT_FLOAT_EQ(burst.duration(), 0.2f);
    EXPECT_FALSE(spa->eye_close_sprite->visible());

    driver().run_for(0.25);
    EXPECT_TRUE(flying(held(Tool::soap), at(354, 586), at(162, 87)));
    driver().run_for(0.1);
    EXPECT_EQ(item(Tool::soap).normal_image(), "Shoap.png");
    driver().run_for(0.3);
    EXPECT_FLOAT_EQ(spa->bubbles[6]->scale_x(), 0.9f);
    EXPECT_TRUE(is_at(held(Tool::soap), 20000, 20000));

    // 51 moves in all take the dirt away; more leave it at 0.
    pick(Tool::soap);
    rub(at(354, 586), 60);
    EXPECT_EQ(spa->dirt_mask->opacity(), 0);
}

TEST_F(SpaTest, TowelWithoutDropsGivesNoReward) {
    pick(Tool::towel);
    clear_logs();
    driver().tap(at(360, 633));
    EXPECT_EQ(sounds(), (std::vector<std::string>{"stopall", "effect wow.mp3"}));
    EXPECT_TRUE(systems("level_pa.plist").empty());
    let_put_back();
    EXPECT_TRUE(is_at(*spa->tool_menus[makeover::index(Tool::towel)], 405, 84.720978));
    EXPECT_TRUE(is_at(held(Tool::towel), 20000, 20000));
}

TEST_F(SpaTest, ShowerOverTheEyesWetsTheFace) {
    pick(Tool::shower);
    stroke({at(600, 300), at(465, 435)}, 0.3);  // nozzle ends over the eyes
    // No bubbles on the face: the rinse test passes at once.
    EXPECT_EQ(effects(), (std::vector<std::string>{"shower.mp3", "tools_picked.mp3", "wow.mp3"}));
    EXPECT_EQ(sounds()[2], "stopall");
    ASSERT_EQ(systems("progressDoneParticles.plist").size(), 1u);
    EXPECT_EQ(systems("progressDoneParticles.plist")[0]->z_order(), 0);
    for (auto* drop : spa->water_drops) EXPECT_TRUE(drop->visible());
    EXPECT_TRUE(is_at(*spa->nozzle_hitbox, 200000, 20000));
    EXPECT_TRUE(is_at(*spa->shower_particles, 20000, 20000));
    EXPECT_FALSE(spa->eye_close_sprite->visible());
    driver().run_for(0.25);
    EXPECT_TRUE(flying(held(Tool::shower), at(465, 435), at(600, -191)));
    let_put_back();
    EXPECT_TRUE(is_at(*spa->tool_menus[makeover::index(Tool::shower)], 635, 86.666107));
    // The nozzle passed over bubbles that were never lathered: they stay at 0.
    for (auto* bubble : spa->bubbles) EXPECT_EQ(bubble->scale_x(), 0.0f);
}

TEST_F(SpaTest, ShowerAwayFromTheEyesLeavesTheDropsHidden) {
    pick(Tool::shower);
    driver().touch_down(at(700, 700));
    driver().step(1);
    driver().touch_move(at(700, 700));
    EXPECT_TRUE(is_at(*spa->nozzle_hitbox, 620, 780));
    EXPECT_TRUE(is_at(*spa->shower_particles, 620, 780));
    EXPECT_EQ(spa->shower_particles->z_order(), 10);
    driver().touch_up(at(700, 700));
    for (auto* drop : spa->water_drops) EXPECT_FALSE(drop->visible());
    EXPECT_FLOAT_EQ(spa->water_drops[0]->scale_x(), 1.0f);
}

TEST_F(SpaTest, SteamTrailsAndReturnsLeftOfItsSlot) {
    go_to_page(2);
    pick(Tool::steam);
    driver().touch_down(at(300, 500));
    driver().step(1);
    driver().touch_move(at(300, 500));
    EXPECT_TRUE(is_at(held(Tool::steam), 300, 500));
    EXPECT_TRUE(is_at(*spa->steam_particles, 280, 470));
    EXPECT_FLOAT_EQ(spa->steam_particles->scale_x(), 0.8f);
    EXPECT_EQ(held(Tool::steam).z_order(), 2);
    EXPECT_EQ(spa->steam_particles->z_order(), 2);
    driver().touch_up(at(300, 500));
    EXPECT_EQ(sounds(), (std::vector<std::string>{"effect tools_picked.mp3", "stopall", "effect cool.mp3"}));
    ASSERT_EQ(systems("cofee_pa1.plist").size(), 1u);
    EXPECT_FLOAT_EQ(systems("cofee_pa1.plist")[0]->duration(), 0.2f);
    EXPECT_TRUE(is_at(*spa->steam_particles, 20000, 20000));

    let_put_back();
    EXPECT_TRUE(is_at(*spa->tool_menus[makeover::index(Tool::steam)], 200, 82));
    next_page();
    prev_page();
    EXPECT_TRUE(is_at(*spa->tool_menus[makeover::index(Tool::steam)], 228, 82));
}

TEST_F(SpaTest, BandageOffTheNoseComesBackSilently) {
    go_to_page(2);
    pick(Tool::bandage);
    stroke({at(526, 87), at(600, 700)}, 0.3);
    EXPECT_EQ(effects(), std::vector<std::string>{"tools_picked.mp3"});
    EXPECT_FALSE(spa->bandage_on_face->visible());
    EXPECT_TRUE(systems("sparkls.plist").empty());
    driver().run_for(0.25);
    EXPECT_TRUE(flying(held(Tool::bandage), at(600, 700), at(526, 87)));
    let_put_back();
    EXPECT_TRUE(is_at(*spa->tool_menus[makeover::index(Tool::bandage)], 518, 106));

    // Not placed: a touch on the nose peels nothing.
    driver().tap(at(353, 460));
    EXPECT_TRUE(is_at(*spa->blackhead_sprite, 358, 456));
}

TEST_F(SpaTest, BandageOnTheNoseStaysUntilPeeled) {
    go_to_page(2);
    pick(Tool::bandage);
    driver().touch_down(at(526, 87));
    driver().step(1);
    driver().touch_move(at(353, 460));
    EXPECT_EQ(held(Tool::bandage).z_order(), 200);
    EXPECT_FALSE(spa->bandage_on_face->visible());  // judged only when the finger lifts
    driver().touch_up(at(353, 460));
    EXPECT_EQ(effects(), (std::vector<std::string>{"tools_picked.mp3", "cool.mp3"}));
    EXPECT_TRUE(spa->bandage_on_face->visible());
    ASSERT_EQ(systems("sparkls.plist").size(), 1u);
    EXPECT_TRUE(is_at(*systems("sparkls.plist")[0], 358, 452));
    EXPECT_FLOAT_EQ(systems("sparkls.plist")[0]->duration(), 0.5f);
    let_put_back();

    driver().tap(at(360, 465));
    EXPECT_TRUE(is_at(*spa->bandage_on_face, 2000000, 200000));
    EXPECT_TRUE(is_at(*spa->blackhead_sprite, 2000000, 200000));
    ASSERT_EQ(systems("coverBackParticles.plist").size(), 1u);
    EXPECT_FLOAT_EQ(systems("coverBackParticles.plist")[0]->duration(), 0.7f);
    EXPECT_TRUE(is_at(*systems("coverBackParticles.plist")[0], 384, 512));
}

TEST_F(SpaTest, PimpleRemoverPopsWhatItsTipMeets) {
    go_to_page(3);
    pick(Tool::pimple_remover);
    // The tip (hit area) works 80 left of and 70 above the finger: here over pimple 1.
    driver().touch_down(at(405, 562));
    driver().step(1);
    driver().touch_move(at(405, 562));
    EXPECT_TRUE(is_at(*spa->popper_hitbox, 325, 632));
    EXPECT_EQ(spa->popper_hitbox->z_order(), 10);
    driver().run_for(0.55);
    driver().touch_move(at(405, 562));
    EXPECT_EQ(spa->pimples[0]->scale_x(), 0.0f);
    for (std::size_t i = 1; i < spa->pimples.size(); ++i) EXPECT_EQ(spa->pimples[i]->scale_x(), 1.0f);
    clear_logs();
    driver().touch_up(at(405, 562));
    EXPECT_EQ(effects(), std::vector<std::string>{"ohwow.mp3"});
    EXPECT_EQ(systems("progressDoneParticles.plist").size(), 1u);
    EXPECT_TRUE(is_at(*spa->popper_hitbox, 20000, 20000));
    let_put_back();
    EXPECT_TRUE(is_at(*spa->tool_menus[makeover::index(Tool::pimple_remover)], 542, 101));

    // The reward test is "below five times the base scale": every release passes it.
    pick(Tool::pimple_remover);
    clear_logs();
    driver().tap(at(700, 960));
    EXPECT_EQ(effects(), std::vector<std::string>{"ohwow.mp3"});
    EXPECT_EQ(systems("progressDoneParticles.plist").size(), 2u);
}

TEST_F(SpaTest, HairRemoverPlucksAlongTheBrow) {
    go_to_page(3);
    pick(Tool::hair_remover);
    // The tweezers' tip works 80 left of and 10 below the finger: along the left brow.
    stroke({at(296, 610), at(384, 612)}, 0.5);
    EXPECT_GE(systems("eyebrow.plist").size(), 15u);
    for (const auto* p : systems("eyebrow.plist")) EXPECT_FLOAT_EQ(p->scale_x(), 0.5f);
    for (std::size_t i = 0; i < 15; ++i) EXPECT_LT(spa->hairs[i]->scale_x(), 1.0f) << i;
    for (std::size_t i = 15; i < 30; ++i) EXPECT_EQ(spa->hairs[i]->scale_x(), 1.0f) << i;
    EXPECT_EQ(effects(), (std::vector<std::string>{"becarefull.mp3", "tools_picked.mp3"}));
    EXPECT_TRUE(is_at(*spa->plucker_hitbox, 200000, 2000000));
    let_put_back();
    EXPECT_TRUE(is_at(*spa->tool_menus[makeover::index(Tool::hair_remover)], 225, 101));

    // Once their shrinking is over, a second pass leaves the plucked hairs at nothing.
    driver().run_for(0.5);
    pick(Tool::hair_remover);
    stroke({at(296, 610), at(384, 612)}, 0.5);
    for (std::size_t i = 0; i < 15; ++i) EXPECT_EQ(spa->hairs[i]->scale_x(), 0.0f) << i;
}

TEST_F(SpaTest, HairRemoverKeepsItsRhythmThroughAUse) {
    // The two-frame animation started with the build runs on undisturbed through a pick-up,
    // release and put-back: 0.3 s (18 frames) a frame, counted from the build.
    const double built = driver().time();
    const auto frames_since_build = [&] { return std::lround((driver().time() - built) * 60); };
    go_to_page(3);
    // Time the use so that its put-back, 21 frames after the pick-up starts, falls half way
    // through a frame of the animation.
    while (frames_since_build() % 36 != 33) driver().step(1);
    pick(Tool::hair_remover);
    driver().tap(at(700, 960));
    let_put_back();
    // Checked half way through each frame.
    for (int i = 0; i < 4; ++i) {
        while (frames_since_build() % 18 != 9) driver().step(1);
        const char* expected = (frames_since_build() / 18) % 2 == 0 ? "Hair_Remover_Use_01.png"
                                                                    : "Hair_Remover_Use_02.png";
        EXPECT_EQ(held(Tool::hair_remover).image_name(), expected) << "frame " << frames_since_build();
        driver().step(1);
    }
}

TEST_F(SpaTest, MaskBrushPaintsTheGreenMaskOverTheStretchMask) {
    go_to_page(4);
    pick(Tool::mask_brush);
    rub(at(354, 540), 125);
    EXPECT_EQ(spa->green_mask->opacity(), 250);
    EXPECT_EQ(spa->stretch_mask->opacity(), 5);
    // 250 is not above 250: no reward yet, and the brush has no sound of its own.
    EXPECT_EQ(effects(), std::vector<std::string>{"tools_picked.mp3"});
    EXPECT_TRUE(systems("level_pa.plist").empty());
    let_put_back();
    EXPECT_EQ(item(Tool::mask_brush).normal_image(), "Mask_Button1.png");

    pick(Tool::mask_brush);
    rub(at(354, 540), 1);
    EXPECT_EQ(spa->green_mask->opacity(), 255);
    EXPECT_EQ(spa->stretch_mask->opacity(), 0);
    EXPECT_EQ(effects(), (std::vector<std::string>{"tools_picked.mp3", "ohwow.mp3"}));
    ASSERT_EQ(systems("level_pa.plist").size(), 1u);
    EXPECT_EQ(systems("level_pa.plist")[0]->z_order(), 7);
    driver().run_for(0.25);
    EXPECT_TRUE(flying(held(Tool::mask_brush), at(354, 540), at(229, 122)));
}

TEST_F(SpaTest, FinalTouchSparklesAndHoldsThePanelLonger) {
    go_to_page(5);
    pick(Tool::final_touch);
    driver().touch_down(at(400, 500));
    driver().step(1);
    driver().touch_move(at(400, 500));
    EXPECT_TRUE(is_at(*spa->sparkle_trail, 410, 580));
    EXPECT_EQ(spa->sparkle_trail->z_order(), 12);
    clear_logs();
    driver().touch_up(at(400, 500));
    EXPECT_EQ(sounds(), std::vector<std::string>{"effect pretty.mp3"});
    EXPECT_TRUE(is_at(*spa->sparkle_trail, 200000, 20000));
    const auto sparkles = systems("cleanParticles.plist");
    ASSERT_EQ(sparkles.size(), 2u);  // the trail and the burst
    tiara::ParticleSystem* burst = sparkles[0] == spa->sparkle_trail ? sparkles[1] : sparkles[0];
    EXPECT_TRUE(is_at(*burst, 384, 512));
    EXPECT_FLOAT_EQ(burst->duration(), 0.7f);

    driver().run_for(0.5);
    EXPECT_EQ(enabled_items(), 0);
    EXPECT_TRUE(is_at(held(Tool::final_touch), 516, 122));
    driver().run_for(0.15);
    EXPECT_EQ(enabled_items(), 13);
    EXPECT_EQ(item(Tool::final_touch).normal_image(), "final_touch1.png");
    EXPECT_TRUE(is_at(*spa->sparkle_trail, 20000, 20000));
}

TEST_F(SpaTest, CucumberLiesOnTheEyeUntilLifted) {
    go_to_page(5);
    pick(Tool::cucumber);
    driver().touch_down(at(199, 99));
    driver().step(1);
    for (int y = 120; y <= 540; y += 20) {
        driver().touch_move(at(199 + (y - 99) * 0.37, y));
        driver().step(1);
    }
    // Laid on the eye during the drag, and the panel is free again at once.
    EXPECT_TRUE(spa->cucumber_on_eye->visible());
    EXPECT_TRUE(is_at(*spa->cucumber_slice, 20000, 20000));
    EXPECT_EQ(enabled_items(), 13);
    driver().touch_up(at(355, 540));
    driver().run_for(0.6);
    EXPECT_TRUE(is_at(*spa->cucumber_slice, 20000, 20000));  // no fly-back, no put-back

    clear_logs();
    driver().tap(at(300, 540));
    EXPECT_FALSE(spa->cucumber_on_eye->visible());
    EXPECT_EQ(systems("progressDoneParticles.plist").size(), 1u);
    EXPECT_TRUE(effects().empty());
}

TEST_F(SpaTest, CucumberLaidOnTheEyeDuringItsFlyBackEndsItsUse) {
    go_to_page(5);
    pick(Tool::cucumber);
    stroke({at(199, 99), at(600, 250)}, 0.1);
    // Touched again while the slice flies back to the plate, and laid on the eye.
    driver().step(3);
    stroke({at(300, 200), at(355, 540)}, 0.1);
    ASSERT_EQ(spa->cucumber_state, 2);
    EXPECT_EQ(enabled_items(), 13);

    // The use ended on the eye: the put-back of the first release is not waiting to take the
    // next tool out of the hand.
    pick(Tool::final_touch);
    driver().run_for(0.6);
    EXPECT_TRUE(is_at(*spa->cucumber_slice, 20000, 20000));
    EXPECT_TRUE(spa->cucumber_on_eye->visible());
    EXPECT_EQ(spa->final_touch_active, 1);
    EXPECT_TRUE(is_at(held(Tool::final_touch), 516, 122));
    EXPECT_EQ(enabled_items(), 0);
}

TEST_F(SpaTest, CucumberDroppedOffTheEyeReturnsAfterHalfASecond) {
    go_to_page(5);
    pick(Tool::cucumber);
    stroke({at(199, 99), at(600, 250)}, 0.3);
    EXPECT_FALSE(spa->cucumber_on_eye->visible());
    driver().run_for(0.4);
    EXPECT_TRUE(is_at(*spa->cucumber_slice, 281, 144));
    EXPECT_EQ(enabled_items(), 0);
    driver().run_for(0.15);
    EXPECT_TRUE(is_at(*spa->cucumber_slice, 200000, 20000));
    EXPECT_EQ(enabled_items(), 13);
    EXPECT_TRUE(is_at(*spa->tool_menus[makeover::index(Tool::cucumber)], 244, 80));
}

TEST_F(SpaTest, ANewReleaseRestartsThePutBack) {
    pick(Tool::towel);
    driver().tap(at(700, 960));
    driver().run_for(0.2);
    driver().tap(at(700, 960));  // the towel is still in hand: a second release
    driver().run_for(0.2);
    EXPECT_TRUE(is_at(*spa->tool_menus[makeover::index(Tool::towel)], 200000, 20000));
    driver().run_for(0.15);
    EXPECT_TRUE(is_at(*spa->tool_menus[makeover::index(Tool::towel)], 405, 84.720978));
    EXPECT_EQ(effects(), (std::vector<std::string>{"tools_picked.mp3", "wow.mp3", "wow.mp3"}));
}

namespace {

// Where each tool flies, when it is put back and where its in-hand sprite is parked come from its
// row of the tool table; what it sounds and where its button ends up are checked here.
struct ReleaseCase {
    Tool tool;
    std::vector<std::string> sounds;  // at a release far from the face
    double button_x, button_y;        // the button after the put-back
};

const ReleaseCase kReleases[] = {
    {Tool::soap, {"stopall", "effect cool.mp3"}, 181, 90},
    {Tool::towel, {"stopall", "effect wow.mp3"}, 405, 84.720978},
    {Tool::shower, {"stopall", "effect wow.mp3"}, 635, 86.666107},
    {Tool::steam, {"stopall", "effect cool.mp3"}, 200, 82},
    {Tool::bandage, {}, 518, 106},
    {Tool::hair_remover, {}, 225, 101},
    {Tool::pimple_remover, {"effect ohwow.mp3"}, 542, 101},
    {Tool::mask_brush, {}, 235, 85},
    {Tool::green_shower, {"stopall", "effect wow.mp3"}, 561.70874, 95},
    {Tool::cucumber, {}, 244, 80},
    {Tool::final_touch, {"effect pretty.mp3"}, 557.710449, 100},
};

}  // namespace

TEST_F(SpaTest, EveryToolGoesBackItsOwnWay) {
    const tiara::Vec2 away = at(700, 960);
    for (const ReleaseCase& c : kReleases) {
        SCOPED_TRACE(held(c.tool).image_name());
        const makeover::ToolRow& row = makeover::tool_row(c.tool);
        const tiara::Vec2 fly_to = at(row.release.fly_to.x, row.release.fly_to.y);
        const int put_back_frames = static_cast<int>(std::lround(row.release.put_back_delay * 60));
        go_to_page(row.button.page);
        pick(c.tool);
        driver().touch_down(away);
        driver().step(1);
        driver().touch_move(away);
        clear_logs();
        driver().touch_up(away);
        EXPECT_EQ(sounds(), c.sounds);

        // The fly-back takes 0.3 s; the panel stays locked until the put-back.
        driver().step(12);
        EXPECT_TRUE(flying(held(c.tool), away, fly_to));
        driver().step(put_back_frames - 13);
        if (put_back_frames > 18) {
            EXPECT_TRUE(is_at(held(c.tool), fly_to.x, fly_to.y));
        }
        EXPECT_EQ(enabled_items(), 0);
        driver().step(1);
        EXPECT_EQ(enabled_items(), 13);
        EXPECT_TRUE(is_at(held(c.tool), row.release.park_x, off_screen::away.y));
        EXPECT_TRUE(is_at(*spa->tool_menus[makeover::index(c.tool)], c.button_x, c.button_y));
        EXPECT_EQ(item(c.tool).normal_image(), makeover::tool_row(c.tool).button.image);
    }
}

TEST_F(SpaTest, CucumberIsNotLaidOnAnEyeThatHasOne) {
    go_to_page(5);
    pick(Tool::cucumber);
    stroke({at(199, 99), at(355, 540)}, 0.3);
    ASSERT_EQ(spa->cucumber_state, 2);

    // A second slice over the eye stays in the hand and goes back to the plate at the release.
    pick(Tool::cucumber);
    driver().touch_down(at(199, 99));
    driver().step(1);
    move_along({at(199, 99), at(355, 540)}, 0.3);
    EXPECT_TRUE(is_at(*spa->cucumber_slice, 355, 540));
    EXPECT_EQ(spa->cucumber_active, 1);
    EXPECT_EQ(enabled_items(), 0);
    driver().touch_up(at(355, 540));
    driver().run_for(0.4);
    EXPECT_TRUE(is_at(*spa->cucumber_slice, 281, 144));
    driver().run_for(0.15);
    EXPECT_TRUE(is_at(*spa->cucumber_slice, 200000, 20000));
    EXPECT_EQ(enabled_items(), 13);
    EXPECT_TRUE(spa->cucumber_on_eye->visible());
}

TEST_F(SpaTest, PluckedHairsAndDriedDropsShrinkToNothing) {
    // Each move over a hair or drop still above 0.8 of its size starts another one-second shrink
    // by a whole base scale; the last of them starts below full size and must end at 0, not past
    // it at a negative scale that draws the sprite turned over.
    go_to_page(3);
    pick(Tool::hair_remover);
    stroke({at(296, 610), at(384, 612)}, 0.5);  // the tip along the left brow
    driver().run_for(1.5);
    for (std::size_t i = 0; i < 15; ++i) EXPECT_EQ(spa->hairs[i]->scale_x(), 0.0f) << "hair " << i + 1;

    go_to_page(1);
    pick(Tool::shower);
    stroke({at(600, 300), at(465, 435)}, 0.2);  // the drops come out
    let_put_back();
    pick(Tool::towel);
    std::vector<tiara::Vec2> pass;
    for (const game::DesignPoint& drop : makeover::kDrops) pass.push_back(at(drop.x, drop.y));
    stroke(pass, 0.15);
    driver().run_for(1.5);
    for (std::size_t i = 0; i < spa->water_drops.size(); ++i) {
        EXPECT_EQ(spa->water_drops[i]->scale_x(), 0.0f) << "drop " << i + 1;
        EXPECT_EQ(spa->water_drops[i]->scale_y(), 0.0f) << "drop " << i + 1;
    }
}

TEST_F(SpaTest, ASecondContactWithAShrinkingHairOrDropTakesItAtOnce) {
    // One touch starts a shrink; back on it once it is below 0.8 of its size, the tool sets it
    // to 0 at once, and the shrink still running from the first touch does not bring it back.
    const struct {
        Tool tool;
        int page;
        tiara::Vec2 over;  // the finger where the tool meets the sprite
        bool wet_first;    // the shower puts the drops out first
    } cases[] = {
        {Tool::hair_remover, 3, at(296, 610), false},
        {Tool::towel, 1, at(360, 633), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(held(c.tool).image_name());
        go_to_page(c.page);
        if (c.wet_first) {
            pick(Tool::shower);
            stroke({at(600, 300), at(465, 435)}, 0.2);
            let_put_back();
        }
        tiara::Sprite& target = c.tool == Tool::towel ? *spa->water_drops[0] : *spa->hairs[0];
        pick(c.tool);
        const tiara::Vec2 away = at(700, 960);
        driver().touch_down(away);
        driver().step(1);
        move_along({away, c.over, away}, 1.0 / 60);
        driver().run_for(0.3);
        ASSERT_LT(target.scale_x(), 0.8f);
        ASSERT_GT(target.scale_x(), 0.0f);
        move_along({away, c.over}, 1.0 / 60);  // the move, then a frame
        EXPECT_EQ(target.scale_x(), 0.0f);
        driver().run_for(0.5);
        EXPECT_EQ(target.scale_x(), 0.0f);
        EXPECT_EQ(target.scale_y(), 0.0f);
        driver().touch_up(c.over);
        let_put_back();
    }
}
