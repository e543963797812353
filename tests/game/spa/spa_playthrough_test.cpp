// The scripted spa play-through (tests/scripts/spa_playthrough.txt, the base of the desktop
// screenshots) still reaches the spa from the loading screen and treats the whole face.
#include <set>
#include <string>

#include "apps/script/script.h"
#include "apps/script/script_runner.h"
#include "game/game_state.h"
#include "tests/game/spa/spa_fixture.h"

#ifndef TIARA_SCRIPT_DIR
#error "TIARA_SCRIPT_DIR must name tests/scripts"
#endif

namespace {

// Plays the input lines of a script as the scripted runner does; dump, state and shot are skipped.
void play_script(tiara::HeadlessDriver& driver, const std::string& path) {
    const tiara::Result<tiara::app::Script> script = tiara::app::Script::load(path);
    ASSERT_TRUE(script) << script.error().message();
    for (const tiara::app::ScriptCommand& command : script->commands()) tiara::app::play_input(driver, command);
}

}  // namespace

class SpaPlaythroughTest : public GameTest {};

TEST_F(SpaPlaythroughTest, UsesEveryToolAndTreatsTheWholeFace) {
    play_script(driver(), std::string(TIARA_SCRIPT_DIR) + "/spa_playthrough.txt");
    auto* spa = driver().screen_as<makeover_section>();
    ASSERT_NE(spa, nullptr);

    EXPECT_EQ(spa->dirt_mask->opacity(), 0);
    EXPECT_EQ(spa->stretch_mask->opacity(), 0);
    EXPECT_EQ(spa->green_mask->opacity(), 0);
    for (auto* drop : spa->water_drops) EXPECT_EQ(drop->scale_x(), 0.0f);
    for (auto* pimple : spa->pimples) EXPECT_EQ(pimple->scale_x(), 0.0f);
    for (std::size_t i = 0; i < spa->hairs.size(); ++i) EXPECT_EQ(spa->hairs[i]->scale_x(), 0.0f) << "hair " << i + 1;
    for (std::size_t i = 0; i < makeover::kRinseTestedBubbles; ++i) EXPECT_EQ(spa->bubbles[i]->scale_x(), 0.0f);
    EXPECT_TRUE(is_at(*spa->blackhead_sprite, 2000000, 200000));
    EXPECT_EQ(spa->bandage_placed, 1);
    EXPECT_FALSE(spa->cucumber_on_eye->visible());
    EXPECT_EQ(open_check, 1);

    // Every tool was picked up, and every reward there is was earned.
    std::multiset<std::string> played;
    for (const std::string& e : effects()) played.insert(e);
    EXPECT_EQ(played.count("tools_picked.mp3"), 10u);  // the cucumber is silent
    EXPECT_EQ(played.count("shower.mp3"), 2u);
    EXPECT_EQ(played.count("becarefull.mp3"), 1u);
    EXPECT_EQ(played.count("ohono.mp3"), 1u);
    EXPECT_EQ(played.count("pretty.mp3"), 1u);
    EXPECT_EQ(played.count("ohwow.mp3"), 2u);  // pimple remover and mask brush
    for (const char* reward : {"successMiniGame.plist", "progressDoneParticles.plist", "level_pa.plist",
                               "cofee_pa1.plist", "sparkls.plist", "coverBackParticles.plist", "eyebrow.plist"})
        EXPECT_FALSE(nodes_with(reward).empty()) << reward;
    EXPECT_EQ(nodes_with("level_pa.plist").size(), 2u);  // towel and mask brush
    EXPECT_EQ(nodes_with("cleanParticles.plist").size(), 3u);  // trail, green shower, final touch
}
