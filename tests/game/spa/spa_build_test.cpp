// The spa screen as built: its start states and the ways out (any key, the home sprite). What is
// drawn where and in which order is pinned by the screen's golden dump (screen_dumps_test).
#include <string>
#include <utility>
#include <vector>

#include "game/exit_pop_up_ad_view.h"
#include "game/game_state.h"
#include "tests/game/spa/spa_fixture.h"

namespace {

// Counts pop-up layers in the tree, whether open or dismissed. A pop-up closed with NO still
// counts, so open_check is what tells if one is showing.
int popups(const tiara::Node& screen) {
    int n = 0;
    for (const tiara::Node* child : screen.children_in_order()) n += child->kind() == "Layer:Exit_PopUp_Ad_View";
    return n;
}

}  // namespace

TEST_F(SpaTest, FaceStartsUntreated) {
    EXPECT_FALSE(spa->eye_close_sprite->visible());
    EXPECT_EQ(spa->dirt_mask->opacity(), 255);
    EXPECT_EQ(spa->stretch_mask->opacity(), 255);
    EXPECT_EQ(spa->green_mask->opacity(), 0);
    EXPECT_TRUE(spa->blackhead_sprite->visible());
    EXPECT_FALSE(spa->bandage_on_face->visible());
    EXPECT_FALSE(spa->cucumber_on_eye->visible());
    for (std::size_t i = 0; i < spa->hairs.size(); ++i) EXPECT_EQ(spa->hairs[i]->flipped_x(), i >= 15) << i;
    for (auto* drop : spa->water_drops) {
        EXPECT_FALSE(drop->visible());
        EXPECT_EQ(drop->scale_x(), 1.0f);
    }
    for (auto* bubble : spa->bubbles) {
        EXPECT_EQ(bubble->scale_x(), 0.0f);
        EXPECT_EQ(bubble->scale_y(), 0.0f);
    }
    EXPECT_EQ(spa->page, 1);
    EXPECT_EQ(spa->cucumber_state, 1);
}

TEST_F(SpaTest, OnlyPageOneIsOnThePanel) {
    for (Tool tool : makeover::kAllTools)
        EXPECT_EQ(on_view(item(tool)), makeover::tool_row(tool).button.page == 1) << makeover::index(tool);
    EXPECT_TRUE(on_view(*spa->next_menu->children_in_order().front()));
    EXPECT_FALSE(on_view(*spa->back_menu->children_in_order().front()));
    EXPECT_EQ(enabled_items(), 13);

    // The trailer button exists but lies off the left edge.
    ASSERT_EQ(nodes_with("loding_scr_Game_Trailor.png").size(), 1u);
    EXPECT_LT(nodes_with("loding_scr_Game_Trailor.png")[0]->world_box().max_x(), 0);
}

// Where each waits is pinned by the screen's golden dump; here, that none is on view.
TEST_F(SpaTest, ToolsWaitOffScreen) {
    for (Tool tool : {Tool::soap, Tool::towel, Tool::shower, Tool::steam, Tool::bandage, Tool::hair_remover,
                      Tool::pimple_remover, Tool::mask_brush, Tool::green_shower, Tool::final_touch})
        EXPECT_FALSE(on_view(held(tool))) << makeover::index(tool);
    EXPECT_FALSE(on_view(*spa->cucumber_slice));
    for (tiara::Sprite* area : {spa->nozzle_hitbox, spa->plucker_hitbox, spa->popper_hitbox}) {
        EXPECT_FALSE(on_view(*area));
        EXPECT_FALSE(area->visible());
    }
    EXPECT_EQ(held(Tool::shower).anchor(), at(0.2, 0.8));
    EXPECT_EQ(held(Tool::green_shower).anchor(), at(0.2, 0.8));
    for (const tiara::ParticleSystem* trail : {spa->shower_particles, spa->steam_particles, spa->sparkle_trail})
        EXPECT_FALSE(on_view(*trail));
    EXPECT_FLOAT_EQ(spa->shower_particles->scale_x(), 1.2f);

    // The hair remover snaps open and shut for as long as the screen lives.
    std::vector<std::string> frames;
    for (int i = 0; i < 4; ++i) {
        frames.push_back(held(Tool::hair_remover).image_name());
        driver().run_for(0.3);
    }
    EXPECT_EQ(frames, (std::vector<std::string>{"Hair_Remover_Use_01.png", "Hair_Remover_Use_02.png",
                                                "Hair_Remover_Use_01.png", "Hair_Remover_Use_02.png"}));
}

TEST_F(SpaTest, BuildAsksTheHostOnlyToHideTheBoxAd) {
    // Equality with the whole list, so one more host call while the screen is built fails here.
    EXPECT_EQ(host_calls(), std::vector<std::string>{"Hide_Box"});
}

TEST_F(SpaTest, AnyKeyOpensOnePopUp) {
    // Two different keys, so the pop-up is not tied to back. The second key finds a pop-up open
    // and adds neither a layer nor a click.
    driver().key_release(tiara::KeyCode::space);
    driver().step(1);
    driver().key_release(tiara::KeyCode::back);
    driver().step(1);
    EXPECT_EQ(popups(*spa), 1);
    EXPECT_EQ(effects(), std::vector<std::string>{"Button_Click.mp3"});
}

TEST_F(SpaTest, HomeSpriteOpensThePopUpUnlessOneIsOpen) {
    // Set by hand with no pop-up in the tree, which shows that the home sprite goes by this shared
    // variable and not by looking for a layer.
    open_check = 1;
    driver().tap(at(708, 854));
    EXPECT_EQ(popups(*spa), 0);
    EXPECT_TRUE(effects().empty());

    open_check = 0;
    driver().tap(at(708, 854));
    EXPECT_EQ(popups(*spa), 1);
    EXPECT_EQ(effects(), std::vector<std::string>{"Button_Click.mp3"});
}

TEST_F(SpaTest, HomeSpriteWithAToolInHandAlsoReleasesIt) {
    // The towel stays in hand after the pick, so the tap on the home sprite is also the touch that
    // lets it go. The sounds must come in that order: the click first, then the release with its
    // stopall and wow.
    pick(Tool::towel);
    clear_logs();
    driver().tap(at(708, 854));
    EXPECT_EQ(popups(*spa), 1);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"effect Button_Click.mp3", "stopall", "effect wow.mp3"}));
}

TEST_F(SpaTest, PopUpHoldsTheScreenUntilNoThenTheNextKeyOpensAnother) {
    pick(Tool::soap);
    driver().key_release();
    driver().step(1);
    ASSERT_EQ(popups(*spa), 1);

    // While it is open the soap in hand does not reach the face, and keys add nothing.
    clear_logs();
    // The same rub as after NO below, where it does lower the opacity. Without that second half, a
    // stroke that simply missed the mask would pass here too.
    rub(at(354, 586), 5);
    driver().key_release();
    EXPECT_EQ(spa->dirt_mask->opacity(), 255);
    EXPECT_TRUE(effects().empty());
    EXPECT_EQ(popups(*spa), 1);

    driver().tap(nodes_with("Exit_PopUp_NO.png").front()->position());
    ASSERT_EQ(open_check, 0);
    clear_logs();
    // The soap was not picked again, so it is still in hand after NO. Five moves at 5 each take
    // the mask from 255 to 230.
    rub(at(354, 586), 5);
    EXPECT_EQ(spa->dirt_mask->opacity(), 230);
    EXPECT_EQ(effects(), std::vector<std::string>{"cool.mp3"});
    driver().key_release();
    // The dismissed pop-up is still a child of the screen, so the new one makes two.
    EXPECT_EQ(popups(*spa), 2);
}

TEST_F(SpaTest, LeavingWithAShowerInHandEndsItsHiss) {
    // The back key is the way out that never releases the tool in hand. Only a shower's looping
    // sound is stopped on the way out; otherwise the YES chime plays out.
    const struct {
        Tool tool;
        // The panel page that holds the tool's button. The green shower is on page 4, so the test
        // pages there before the pick.
        int page;
        std::vector<std::string> sounds_after_yes;
    } cases[] = {
        {Tool::shower, 1, {"effect P042_flower.mp3", "stop shower.mp3"}},
        {Tool::green_shower, 4, {"effect P042_flower.mp3", "stop shower.mp3"}},
        {Tool::towel, 1, {"effect P042_flower.mp3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(held(c.tool).image_name());
        go_to_page(c.page);
        pick(c.tool);
        driver().key_release();
        driver().step(1);
        // Drops the sounds of the pick and of the key, leaving only what YES causes for the exact
        // comparison below.
        clear_logs();
        driver().tap(nodes_with("Exit_PopUp_YES.png").front()->position());
        driver().step(1);
        ASSERT_EQ(driver().screen()->kind(), "Layer:level_screen");
        EXPECT_EQ(sounds(), c.sounds_after_yes);

        // spa still points at the screen just left, so it must be set again before the next case
        // uses held() or go_to_page(). The new screen also starts on page 1.
        spa = open_screen<makeover_section>();
        ASSERT_NE(spa, nullptr);
    }
}
