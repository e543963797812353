// The spa screen as built: what is drawn where and in which order, its start states, and the ways
// out (any key, the home sprite).
#include <string>
#include <utility>
#include <vector>

#include "game/exit_pop_up_ad_view.h"
#include "game/game_state.h"
#include "tests/game/spa/spa_fixture.h"

namespace {

// "IMAGE" for a node, "menu IMAGE" for a one-item menu.
std::string label(const tiara::Node& node) {
    // A menu is told apart by its first child's image. The menu must have a child, since front()
    // on an empty list is undefined.
    if (node.kind() == "Menu") return "menu " + node.children_in_order().front()->image_name();
    return node.image_name();
}

// Lists direct children only, hidden ones included: Eye_Close.png is expected in the list although
// it starts invisible.
std::vector<std::pair<int, std::string>> draw_order(const tiara::Node& screen) {
    std::vector<std::pair<int, std::string>> out;
    for (const tiara::Node* child : screen.children_in_order()) out.emplace_back(child->z_order(), label(*child));
    return out;
}

void append(std::vector<std::pair<int, std::string>>& list, int z, const std::string& image, int times = 1) {
    for (int i = 0; i < times; ++i) list.emplace_back(z, image);
}

// Counts pop-up layers in the tree, whether open or dismissed. A pop-up closed with NO still
// counts, so open_check is what tells if one is showing.
int popups(const tiara::Node& screen) {
    int n = 0;
    for (const tiara::Node* child : screen.children_in_order()) n += child->kind() == "Layer:Exit_PopUp_Ad_View";
    return n;
}

}  // namespace

TEST_F(SpaTest, DrawOrderFollowsTheBuild) {
    // The comparison is exact in z, sequence and number, 118 children in all. Moving a node among
    // others of the same z therefore fails the test even though no z value changes.
    std::vector<std::pair<int, std::string>> expected;
    for (const char* layer : {"makeover_BG.png", "Character_Body.png", "makeup_Towel.png", "Character_Lips.png",
                              "Eye.png", "Eye_ball.png", "Eye_Close.png", "Character_Eye_Bro.png"})
        append(expected, 0, layer);
    for (const char* z0 : {"Sponge.png", "shower_particle.plist", "Blackhead_Bandage_Button.png", "steam.plist",
                           "Pimpal.png", "Pimpal.png", "cleanParticles.plist", "level_btn_final.png"})
        append(expected, 0, z0);
    for (const char* z1 : {"Cucumber_Eye.png", "Cucumber_Eye.png", "Shower_Use.png",
                           "menu loding_scr_Game_Trailor.png", "menu more_one_More.png"})
        append(expected, 1, z1);
    append(expected, 2, "Pimpal.png", 6);
    append(expected, 2, "Hair.png", 30);
    for (const char* z2 : {"Dirty_Mask.png", "Blackhead.png", "Blackhead_Bandage_Use.png"}) append(expected, 2, z2);
    append(expected, 2, "Water_Drop.png", 10);
    append(expected, 2, "Sretch_Mask.png");
    append(expected, 2, "Green_Mask.png");
    append(expected, 2, "bubble.png", 24);
    append(expected, 2, "makeover_Panel.png");
    // The prefix keeps buttons apart from bare sprites with the same image:
    // Blackhead_Bandage_Button.png is a plain node at z 0 and a menu here.
    for (const char* button : {"Shoap.png", "Towell_Button.png", "Shower_Button.png", "Blackhead_Bandage_Button.png",
                               "Steem_Button.png", "Hair_Remover_Button.png", "Pimpal_Remover_Button.png",
                               "Mask_Button1.png", "Shower_Button.png", "Cucumber_Plate.png", "final_touch1.png"})
        append(expected, 2, std::string("menu ") + button);
    for (const char* z3 : {"menu Next_Button.png", "menu Back_Button.png", "Shower_Use.png", "Towell_Use.png",
                           "Blackhead_Bandage_Use.png", "Steem_Use.png", "Hair_Remover_Use_01.png",
                           "Pimpal_Remover_Use.png", "Green_Mask_Brush.png", "finaltouchBrush_Use.png"})
        append(expected, 3, z3);

    EXPECT_EQ(draw_order(*spa), expected);
}

TEST_F(SpaTest, FaceStartsUntreated) {
    EXPECT_FALSE(spa->eye_close_sprite->visible());
    EXPECT_TRUE(is_at(*spa->eye_close_sprite, 385, 515));
    // The masks start at opposite ends: soap takes the dirt mask down from 255, while the mask
    // brush brings the green mask up from 0.
    EXPECT_EQ(spa->dirt_mask->opacity(), 255);
    EXPECT_EQ(spa->stretch_mask->opacity(), 255);
    EXPECT_EQ(spa->green_mask->opacity(), 0);
    EXPECT_TRUE(spa->blackhead_sprite->visible());
    EXPECT_FALSE(spa->bandage_on_face->visible());
    EXPECT_TRUE(is_at(*spa->bandage_on_face, 353, 460));
    EXPECT_FALSE(spa->cucumber_on_eye->visible());
    EXPECT_TRUE(is_at(*spa->cucumber_on_eye, 355, 540));
    EXPECT_TRUE(is_at(*spa->pimples[2], 248, 470));
    // Index 29 is the last of 30 hairs, as 9 is the last of 10 drops and 23 the last of 24
    // bubbles, so an entry dropped from a position table would shift or lose the one tested.
    EXPECT_TRUE(is_at(*spa->hairs[29], 492, 593));
    EXPECT_TRUE(is_at(*spa->water_drops[9], 490, 613));
    EXPECT_TRUE(is_at(*spa->bubbles[23], 234, 592));
    // The first 15 hairs, 0 to 14, are unflipped and the other 15, 15 to 29, are mirrored.
    for (std::size_t i = 0; i < spa->hairs.size(); ++i) EXPECT_EQ(spa->hairs[i]->flipped_x(), i >= 15) << i;
    // Drops wait hidden but at full scale, so showing them is enough to wet the face. The towel
    // later shrinks the scale.
    for (auto* drop : spa->water_drops) {
        EXPECT_FALSE(drop->visible());
        EXPECT_EQ(drop->scale_x(), 1.0f);
    }
    // Bubbles are kept out of sight by scale 0, not by visibility; lathering grows them to 0.9.
    for (auto* bubble : spa->bubbles) {
        EXPECT_EQ(bubble->scale_x(), 0.0f);
        EXPECT_EQ(bubble->scale_y(), 0.0f);
    }
    EXPECT_EQ(spa->page, 1);
    EXPECT_EQ(spa->cucumber_state, 1);
}

TEST_F(SpaTest, OnlyPageOneIsOnThePanel) {
    const struct {
        Tool tool;
        double x, y;
    } start[] = {
        {Tool::soap, 181, 90},
        {Tool::towel, 405.990723, 84.720978},
        {Tool::shower, 635.623474, 86.666107},
        {Tool::steam, 1100, 82},
        {Tool::bandage, 1100, 106},
        {Tool::hair_remover, 1100, 101},
        {Tool::pimple_remover, 1100, 101},
        {Tool::mask_brush, 1100, 85},
        {Tool::green_shower, 1100, 95},
        {Tool::cucumber, 1100, 85.801605},
        {Tool::final_touch, 1100, 100},
    };
    for (const auto& s : start) EXPECT_TRUE(is_at(*spa->tool_menus[makeover::index(s.tool)], s.x, s.y));
    EXPECT_FLOAT_EQ(item(Tool::steam).scale_x(), 0.8f);
    EXPECT_TRUE(is_at(*spa->next_menu, 737, 230));
    // Back is parked far off at 5000 here, but at 20000 once the panel has been paged back to page
    // 1.
    EXPECT_TRUE(is_at(*spa->back_menu, 5000, 225));
    // 11 tool items plus Next and Back. Items off the panel stay enabled; only their position
    // keeps them out of reach.
    EXPECT_EQ(enabled_items(), 13);

    // The trailer button exists but lies off the left edge; more games sits top left.
    ASSERT_EQ(nodes_with("loding_scr_Game_Trailor.png").size(), 1u);
    // The image belongs to the item, while the position is set on the menu around it, hence
    // parent(). The size check above must come first, as indexing an empty list is undefined.
    EXPECT_TRUE(is_at(*nodes_with("loding_scr_Game_Trailor.png")[0]->parent(), -200, 873));
    EXPECT_TRUE(is_at(*nodes_with("more_one_More.png")[0]->parent(), 60, 854));
    EXPECT_TRUE(is_at(*spa->home_sprite, 708, 854));
}

TEST_F(SpaTest, ToolsWaitOffScreen) {
    // The cucumber is left out because its slice waits at a spot of its own, checked after the
    // loop.
    for (Tool tool : {Tool::soap, Tool::towel, Tool::shower, Tool::steam, Tool::bandage, Tool::hair_remover,
                      Tool::pimple_remover, Tool::mask_brush, Tool::green_shower, Tool::final_touch})
        EXPECT_TRUE(is_at(held(tool), 38400, 63));
    EXPECT_TRUE(is_at(*spa->cucumber_slice, 29900, 582));
    // The three hit areas rest where the held tools do and are not drawn.
    for (tiara::Sprite* area : {spa->nozzle_hitbox, spa->plucker_hitbox, spa->popper_hitbox}) {
        EXPECT_TRUE(is_at(*area, 38400, 63));
        EXPECT_FALSE(area->visible());
    }
    EXPECT_EQ(held(Tool::shower).anchor(), at(0.2, 0.8));
    EXPECT_EQ(held(Tool::green_shower).anchor(), at(0.2, 0.8));
    EXPECT_TRUE(is_at(*spa->shower_particles, 20000, 20000));
    EXPECT_FLOAT_EQ(spa->shower_particles->scale_x(), 1.2f);
    EXPECT_TRUE(is_at(*spa->steam_particles, 20000, 20000));
    EXPECT_TRUE(is_at(*spa->sparkle_trail, 200000, 200000));

    // The hair remover snaps open and shut for as long as the screen lives.
    std::vector<std::string> frames;
    // Samples at 0, 0.3, 0.6 and 0.9 s. Four are needed: two would show one change of frame, but
    // not that the first frame comes back and the cycle repeats.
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
