// The process-wide values: their start values when the library loads, and which screens may
// change them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/game_state.h"
#include "game/level_screen.h"
#include "game/makeup_section.h"
#include "tests/game/shell_test.h"

namespace {

using Values = std::vector<std::pair<std::string, std::int32_t>>;

// Read during static initialisation, before any test puts values back: what the library loads with.
const Values at_load = game_state::snapshot();

// The list is compared with a snapshot as a whole, so the names and their order must match what
// game_state::snapshot() returns, as well as the values. A value added there needs its entry here
// at the same place.
const Values start_values{
    {"open_check", 0},           {"GetFree_Dress", 1},        {"GetFree_Hair", 1},
    {"GetFree_Necklace", 1},     {"GetFree_Net", 1},          {"GetFree_Shoes", 1},
    {"GetFree_Earing", 1},       {"GetFree_Flower", 1},       {"GetFree_blush", 1},
    {"GetFree_lips", 1},         {"GetFree_Eyebrow", 1},      {"GetFree_Eyeshadow", 1},
    {"GetFree_Eyelash", 1},      {"GetFree_Eyelance", 1},     {"pass_eyebrow_count", 1},
    {"pass_lipstic_count", 1},   {"pass_eyelansh_count", 1},  {"pass_eyelash_count", 11},
    {"pass_eyeshadow_count", 11}, {"pass_blush_count", 11},
};

TEST(SharedState, LoadsWithTheStartValuesAndTestsPutBackTheSame) {
    EXPECT_EQ(at_load, start_values);
    // 7 differs from every start value in the list (0, 1 and 11), so a variable that was not put
    // back would show up in the snapshot.
    for (std::int32_t* v : {&open_check, &GetFree_Dress, &GetFree_Eyelance, &pass_eyebrow_count, &pass_blush_count})
        *v = 7;
    game_state::restore_start_values();
    EXPECT_EQ(game_state::snapshot(), start_values);
}

class SharedStateTest : public ShellTest {};

TEST_F(SharedStateTest, ScreensThatResetTheLooksLeaveTheUnlockStatesFree) {
    std::vector<std::int32_t*> unlocks{&GetFree_Dress,     &GetFree_Hair,    &GetFree_Necklace, &GetFree_Net,
                                       &GetFree_Shoes,     &GetFree_Earing,  &GetFree_Flower,   &GetFree_blush,
                                       &GetFree_lips,      &GetFree_Eyebrow, &GetFree_Eyeshadow, &GetFree_Eyelash,
                                       &GetFree_Eyelance};
    // 2 differs from the start value 1, so a screen that reset one of these thirteen would be
    // noticed.
    for (std::int32_t* u : unlocks) *u = 2;
    ASSERT_NE(open_screen<level_screen>(), nullptr);
    ASSERT_NE(open_screen<makeup_section>(), nullptr);
    // The key opens the exit pop-up over the makeup section, and YES leads to a hub built anew.
    // The values thus pass through the hub, the section and the hub again before they are checked.
    driver().key_release();
    driver().tap(centre_of(*node("Exit_PopUp_YES.png")));
    ASSERT_NE(driver().screen_as<level_screen>(), nullptr);
    for (std::int32_t* u : unlocks) EXPECT_EQ(*u, 2);
}

}  // namespace
