// The soak, short: a handful of seeds, a few simulated minutes each, every invariant checked after
// every input, and every spa tool, makeup category and dress-up category gone for on purpose.
// A failure names the seed and the command that replays it; docs/testing.md has the long run.
// Also the invariant checker on small dumps that break one rule each.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "soak/choices.h"
#include "soak/game_invariants.h"
#include "soak/random_player.h"
#include "soak/soak_run.h"
#include "soak/targets.h"

namespace {

using tiara::soak::GameInvariants;
using tiara::soak::run_soak;
using tiara::soak::SoakReport;

// Simulated minutes for each seed. The run is given seconds, so 4 becomes 240 at the call, while
// the replay command in the failure text prints the minutes as they stand.
constexpr double soak_minutes = 4;

// Going for a target is not reaching it: the game must really have done each (a tool in hand, a
// look on the face, an item worn, a section entered). A spa tool the player goes for is picked up
// nearly every time: a player that taps while the panel is still locked after the last tool
// (as it did, for the cucumber after the final touch) fails this.
TEST(Soak, RandomPlayKeepsEveryInvariantAndReachesEveryToolAndCategory) {
    std::map<std::string, int> acted, reached;
    for (const unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
        const SoakReport report = run_soak({seed, soak_minutes * 60, TIARA_ASSET_DIR});
        EXPECT_EQ(report.failure, "") << "seed " << seed << "; replay it with\n  tiara_soak --seeds " << seed
                                      << " --minutes " << soak_minutes << " --replay run.txt";
        EXPECT_GE(report.seconds, soak_minutes * 60) << "seed " << seed;
        for (const auto& [target, times] : report.acted) acted[target] += times;
        for (const auto& [target, times] : report.reached) reached[target] += times;
    }
    for (const std::string& target : tiara::soak::all_targets()) {
        EXPECT_GT(acted[target], 0) << "no seed went for " << target;
        EXPECT_GT(reached[target], 0) << "the game never really did " << target;
    }
    for (const std::string& tool : tiara::soak::spa_labels())
        EXPECT_GE(reached[tool], acted[tool] * 9 / 10) << tool << ": went for " << acted[tool] << " times";
}

TEST(Soak, ASeedPlaysTheSameGameEveryTime) {
    const SoakReport first = run_soak({7, 60, TIARA_ASSET_DIR});
    const SoakReport again = run_soak({7, 60, TIARA_ASSET_DIR});
    // Guards the equality below: two nearly empty replays would match without proving much. The
    // run with seed 8 then shows that the seed does change the game.
    ASSERT_GT(first.replay.size(), 50u);
    EXPECT_EQ(first.replay, again.replay);
    EXPECT_EQ(first.seconds, again.seconds);
    EXPECT_NE(first.replay, run_soak({8, 60, TIARA_ASSET_DIR}).replay);
}

// What a check found broken; empty when everything held.
std::string fault_of(const tiara::Result<void>& held) { return held ? std::string() : held.error().message(); }

// A scene as dump_tree prints it: the root, the screen, and under it whatever a case adds.
std::string line(int depth, const std::string& kind_and_image, const std::string& box = "0.000,0.000,1.000,1.000",
                 const std::string& pos = "0.000,0.000", int opacity = 255) {
    // Two spaces of indent for each level, so depth 2 gives four. The cut-off line in the cases
    // below is written by hand with the same four.
    return std::string(static_cast<std::size_t>(depth) * 2, ' ') + kind_and_image + " pos=(" + pos +
           ") scale=(1.000,1.000) rot=0.000 opacity=" + std::to_string(opacity) + " visible=1 z=0 box=(" + box + ")\n";
}

// Three nodes, at depths 0, 1 and 2. below_screen is appended as it is, so its lines must bring
// their own indent and newline.
std::string scene(const std::string& below_screen = {}) {
    return line(0, "Scene -") + line(1, "Layer:makeover_section -") + line(2, "Sprite Blush_Use (1).png") + below_screen;
}

// The layer is in the dump either way and only the box's position differs, so a pop-up counts as
// open by where its box lies, not by being in the tree.
std::string popup(bool open) {
    return line(2, "Layer:Exit_PopUp_Ad_View -") +
           line(3, "Sprite Lt_exit_box.png", open ? "100.000,100.000,500.000,300.000" : "1800.000,19800.000,500.000,300.000");
}

// The defaults pass the checker, so a case changes only the value it is about.
std::string state(int open_check = 0, int dress = 1, int blush = 11) {
    return "open_check=" + std::to_string(open_check) + "\nGetFree_Dress=" + std::to_string(dress) +
           "\npass_blush_count=" + std::to_string(blush) + "\n";
}

TEST(GameInvariants, EachBrokenRuleIsNamed) {
    const struct {
        const char* name;
        std::string dump, state, fault;
    } cases[] = {
        {"a position that is not a number", scene(line(2, "Sprite a.png", "0.000,0.000,1.000,1.000", "nan,3.000")),
         state(), "a number that is not finite"},
        {"a box beyond infinity", scene(line(2, "Sprite a.png", "-inf,0.000,1.000,1.000")), state(),
         "a number that is not finite"},
        {"opacity out of range", scene(line(2, "Sprite a.png", "0.000,0.000,1.000,1.000", "0.000,0.000", 256)), state(),
         "opacity 256"},
        {"a second root", scene(line(0, "Scene -")), state(), "a second root"},
        {"a level skipped", scene(line(4, "Sprite a.png")), state(), "a level skipped"},
        {"a line cut short", scene("    Sprite a.png pos=(1.000,2.000) scale=(1.000\n"), state(), "unreadable fields"},
        {"two pop-ups open", scene(popup(true) + popup(true)), state(1), "2 exit pop-ups are open"},
        {"open_check without a pop-up", scene(popup(false)), state(1), "open_check=1 while 0 exit pop-ups are open"},
        {"a pop-up without open_check", scene(popup(true)), state(0), "open_check=0 while 1 exit pop-ups are open"},
        {"an unlock value of 3", scene(), state(0, 3), "GetFree_Dress=3"},
        {"a hand-off beyond 11", scene(), state(0, 1, 12), "pass_blush_count=12"},
        {"a hand-off of 0", scene(), state(0, 1, 0), "pass_blush_count=0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameInvariants invariants;
        const std::string broken = fault_of(invariants.check(c.dump, c.state));
        EXPECT_NE(broken.find(c.fault), std::string::npos) << broken;
    }
}

TEST(GameInvariants, AConsistentGameAndAClosedPopUpPass) {
    GameInvariants invariants;
    EXPECT_EQ(fault_of(invariants.check(scene(), state())), "");
    EXPECT_EQ(invariants.screen(), "makeover_section");
    EXPECT_EQ(fault_of(invariants.check(scene(popup(true)), state(1, 2))), "");
    EXPECT_EQ(fault_of(invariants.check(scene(popup(false) + popup(true)), state(1, 2, 1))), "");
}

TEST(GameInvariants, AnUnlockNeverGoesBack) {
    GameInvariants invariants;
    ASSERT_EQ(fault_of(invariants.check(scene(), state(0, 2))), "");
    EXPECT_EQ(fault_of(invariants.check(scene(), state(0, 1))), "GetFree_Dress=1: locked again after it was free");
}

TEST(GameInvariants, AScreenGrowsByABoundedNumberOfNodesPerInput) {
    GameInvariants invariants;
    ASSERT_EQ(fault_of(invariants.check(scene(), state())), "");
    std::string grown;
    for (std::size_t i = 0; i < GameInvariants::nodes_per_input; ++i) grown += line(2, "Particles burst.plist");
    EXPECT_EQ(fault_of(invariants.check(scene(grown), state())), "");
    const std::string broken = fault_of(invariants.check(scene(grown + grown + line(2, "Particles burst.plist")), state()));
    EXPECT_NE(broken.find("makeover_section has 24 nodes, 21 more than when it came 2 inputs ago"), std::string::npos)
        << broken;
}

TEST(ByteChoices, DecideFromTheBytesUntilTheyAreUsedUp) {
    const std::uint8_t bytes[] = {0, 7, 255, 255, 1};
    tiara::soak::ByteChoices choices(bytes, sizeof bytes);
    EXPECT_EQ(choices.below(5), 2u);                   // 7 mod 5
    EXPECT_FLOAT_EQ(choices.between(-1, 1), 1.0f);     // 0xFFFF is the top of the range
    EXPECT_FALSE(choices.used_up());
    // The lone 1 is the high byte of a pair filled up with zero: 0x0100 is 256. Were it the low
    // byte, the result would be 1.
    EXPECT_EQ(choices.below(1000), 256u);              // a last byte alone, then zeros
    EXPECT_TRUE(choices.used_up());
}

}  // namespace
