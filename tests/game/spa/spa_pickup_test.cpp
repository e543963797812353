// Picking a tool: its sounds, the eyes, the in-hand spot and squash pulse, what happens to its
// button, the panel lock; and the plain touches on the face (bandage, cucumber).
#include <string>
#include <vector>

#include "tests/game/spa/spa_fixture.h"

namespace {

// Where the tool's button must be once the tool is in hand: parked is the far-off spot (200000,
// 20000), swapped keeps the slot but shows another image, stays keeps the slot and leaves the
// image unchecked.
enum class After { parked, swapped, stays };

struct PickCase {
    Tool tool;
    int page;
    // The whole log in order, so an extra or reordered sound fails; the shower loop, for one, must
    // start before the pick sound.
    std::vector<std::string> sounds;
    bool closes_eyes;
    double x, y;  // where the in-hand sprite appears
    bool pulse;
    After button;
    const char* held_image;  // the button while in hand (swapped only)
};

const PickCase kPicks[] = {
    {Tool::soap, 1, {"effect tools_picked.mp3"}, true, 162, 87, false, After::swapped, "Shoap1.png"},
    {Tool::towel, 1, {"effect tools_picked.mp3"}, true, 383, 108, true, After::parked, nullptr},
    {Tool::shower, 1, {"effect shower.mp3 loop", "effect tools_picked.mp3"}, true, 599, 35, true, After::parked, nullptr},
    {Tool::steam, 2, {"effect tools_picked.mp3"}, true, 239, 153, true, After::parked, nullptr},
    {Tool::bandage, 2, {"effect tools_picked.mp3"}, false, 526, 87, true, After::parked, nullptr},
    {Tool::hair_remover, 3, {"effect becarefull.mp3", "effect tools_picked.mp3"}, true, 218, 100, true, After::parked, nullptr},
    {Tool::pimple_remover, 3, {"effect ohono.mp3", "effect tools_picked.mp3"}, true, 542, 116, true, After::parked, nullptr},
    {Tool::mask_brush, 4, {"effect tools_picked.mp3"}, true, 229, 122, true, After::swapped, "Mask_Button.png"},
    {Tool::green_shower, 4, {"effect shower.mp3 loop", "effect tools_picked.mp3"}, true, 599, 35, true, After::parked, nullptr},
    {Tool::cucumber, 5, {}, false, 199, 99, false, After::stays, nullptr},
    {Tool::final_touch, 5, {"effect tools_picked.mp3"}, false, 516, 122, true, After::swapped, "final_touch.png"},
};

}  // namespace

TEST_F(SpaTest, EveryToolPicksUpItsOwnWay) {
    for (const PickCase& c : kPicks) {
        SCOPED_TRACE(item(c.tool).normal_image());
        go_to_page(c.page);
        // Read before the pick, because a parked button has already left its slot afterwards.
        const tiara::Vec2 slot = button(c.tool);
        pick(c.tool);

        EXPECT_EQ(sounds(), c.sounds);
        EXPECT_EQ(spa->eye_close_sprite->visible(), c.closes_eyes);
        EXPECT_TRUE(is_at(held(c.tool), c.x, c.y));
        // One frame into the pulse the tool is already wider than it is tall.
        if (c.pulse) {
            EXPECT_GT(held(c.tool).scale_x(), 1.0f);
        } else {
            EXPECT_EQ(held(c.tool).scale_x(), 1.0f);
        }
        EXPECT_EQ(enabled_items(), 0);
        EXPECT_FALSE(spa->touch_enabled());
        switch (c.button) {
            case After::parked: EXPECT_TRUE(is_at(*spa->tool_menus[makeover::index(c.tool)], 200000, 20000)); break;
            case After::swapped:
                EXPECT_EQ(item(c.tool).normal_image(), c.held_image);
                EXPECT_EQ(item(c.tool).selected_image(), c.held_image);
                // A swapped button must also keep its slot, so it shares the position check below.
                [[fallthrough]];
            case After::stays: EXPECT_EQ(button(c.tool), slot); break;
        }
        // Long enough for the whole pulse; the exact 1.0 on both axes means it may leave no
        // residue. Tools without a pulse must simply still be at 1.
        driver().run_for(0.4);
        EXPECT_EQ(held(c.tool).scale_x(), 1.0f);
        EXPECT_EQ(held(c.tool).scale_y(), 1.0f);

        // Put it back with a tap far from the face.
        driver().tap(at(700, 960));
        // The release alone does not free the panel. The next row needs it unlocked to change page
        // and pick.
        let_put_back();
        // The same count is expected on all five pages, so it does not depend on which tools are
        // in view.
        EXPECT_EQ(enabled_items(), 13);
        EXPECT_TRUE(spa->touch_enabled());
        if (c.button == After::swapped) {
            EXPECT_NE(item(c.tool).normal_image(), c.held_image);
        }
    }
}

TEST_F(SpaTest, PulseSquashesThenStretches) {
    pick(Tool::towel);
    // The pick has already run one frame of the pulse, so five more reach 0.1 s, where the width
    // peaks at 1.1.
    driver().run_for(0.1 - 1.0 / 60);
    EXPECT_NEAR(held(Tool::towel).scale_x(), 1.1f, 1e-4);
    EXPECT_NEAR(held(Tool::towel).scale_y(), 1.0f, 1e-4);
    // Now 0.3 s into the pulse: the width is back to 1 and the height is at its own peak.
    driver().run_for(0.2);
    EXPECT_NEAR(held(Tool::towel).scale_x(), 1.0f, 1e-4);
    EXPECT_NEAR(held(Tool::towel).scale_y(), 1.1f, 1e-4);
}

TEST_F(SpaTest, ToolInHandLocksThePanel) {
    pick(Tool::soap);
    // Drops the pick-up sound, so the effects checked at the end come from the two taps alone.
    clear_logs();
    // Next and the other tools ignore the tap; the touch reaches the screen and releases the soap.
    driver().tap(spa->next_menu->position());
    driver().tap(button(Tool::towel));
    EXPECT_EQ(spa->page, 1);
    // The towel's in-hand sprite still waits at its starting spot; a pick would have brought it to
    // (383, 108).
    EXPECT_TRUE(is_at(held(Tool::towel), 38400, 63));
    for (const std::string& s : sounds()) EXPECT_NE(s, "effect Button_Click.mp3");
    // One release sound per tap: the soap is still in hand at the second, which comes before the
    // put-back of the first.
    EXPECT_EQ(effects(), (std::vector<std::string>{"cool.mp3", "cool.mp3"}));
}

TEST_F(SpaTest, WithoutAToolADragChangesNothing) {
    // The path crosses the face through (354, 540), where the mask brush does change both masks,
    // so unchanged values here come from the empty hand.
    stroke({at(200, 700), at(354, 540), at(500, 350)}, 0.3);
    EXPECT_EQ(spa->dirt_mask->opacity(), 255);
    EXPECT_EQ(spa->stretch_mask->opacity(), 255);
    for (auto* bubble : spa->bubbles) EXPECT_EQ(bubble->scale_x(), 0.0f);
    for (auto* pimple : spa->pimples) EXPECT_EQ(pimple->scale_x(), 1.0f);
    EXPECT_TRUE(effects().empty());
}

TEST_F(SpaTest, ToolMovesOnlyWithTheFinger) {
    pick(Tool::towel);
    driver().touch_down(at(300, 600));
    driver().step(1);
    // Touching down alone leaves the towel at its in-hand spot.
    EXPECT_TRUE(is_at(held(Tool::towel), 383, 108));
    driver().touch_move(at(310, 600));
    // The sprite jumps to the finger itself. Following by the distance moved, 10 to the right,
    // would have put it at (393, 108).
    EXPECT_TRUE(is_at(held(Tool::towel), 310, 600));
    EXPECT_EQ(held(Tool::towel).z_order(), 10);
}

TEST_F(SpaTest, NoseAndEyeIgnoreTouchesUntilSomethingLiesThere) {
    clear_logs();
    // The nose, then the eye: the same touches peel a placed bandage and lift a laid cucumber,
    // each with one of the two bursts ruled out below.
    driver().tap(at(353, 460));
    driver().tap(at(355, 540));
    EXPECT_TRUE(systems("coverBackParticles.plist").empty());
    EXPECT_TRUE(systems("progressDoneParticles.plist").empty());
    // Peeling would have sent the blackhead to (2000000, 200000).
    EXPECT_TRUE(is_at(*spa->blackhead_sprite, 358, 456));
    EXPECT_TRUE(effects().empty());
}
