// The scripted spa play-through (tests/scripts/spa_playthrough.txt, the base of the desktop
// screenshots) still reaches the spa from the loading screen and treats the whole face.
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "game/game_state.h"
#include "tests/game/spa/spa_fixture.h"

#ifndef TIARA_SCRIPT_DIR
#error "TIARA_SCRIPT_DIR must name tests/scripts"
#endif

namespace {

// Plays the input lines of a --script file as the scripted runner does (down, move, up and key
// each step one frame; see docs/scripts.md); the output lines (shot, dump, state) and comments
// are skipped.
void play_script(tiara::HeadlessDriver& driver, const std::string& path) {
    std::ifstream in(path);
    ASSERT_TRUE(in) << path;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::istringstream words(line);
        std::string verb;
        if (!(words >> verb) || verb[0] == '#') continue;
        float x = 0, y = 0, x2 = 0, y2 = 0;
        double seconds = 0;
        if (verb == "wait" && words >> seconds) {
            driver.run_for(seconds);
        } else if (verb == "tap" && words >> x >> y) {
            driver.tap({x, y});
        } else if (verb == "down" && words >> x >> y) {
            driver.touch_down({x, y});
            driver.step(1);
        } else if (verb == "move" && words >> x >> y) {
            driver.touch_move({x, y});
            driver.step(1);
        } else if (verb == "up" && words >> x >> y) {
            driver.touch_up({x, y});
            driver.step(1);
        } else if (verb == "drag" && words >> x >> y >> x2 >> y2 >> seconds) {
            driver.drag({x, y}, {x2, y2}, seconds);
        } else if (verb == "key") {
            driver.key_release();
            driver.step(1);
        } else {
            ASSERT_TRUE(verb == "shot" || verb == "dump" || verb == "state") << path << ":" << number << ": " << line;
        }
    }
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
