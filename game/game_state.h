// The process-wide values that outlive screens: the exit pop-up flag, the thirteen unlock states
// (1 locked, 2 free) and the six makeup looks handed from the makeup to the dress-up section.
// They take their start values when the library loads and are never saved.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

extern std::int32_t open_check;

extern std::int32_t GetFree_Dress;
extern std::int32_t GetFree_Hair;
extern std::int32_t GetFree_Necklace;
extern std::int32_t GetFree_Net;
extern std::int32_t GetFree_Shoes;
extern std::int32_t GetFree_Earing;
extern std::int32_t GetFree_Flower;
extern std::int32_t GetFree_blush;
extern std::int32_t GetFree_lips;
extern std::int32_t GetFree_Eyebrow;
extern std::int32_t GetFree_Eyeshadow;
extern std::int32_t GetFree_Eyelash;
extern std::int32_t GetFree_Eyelance;

extern std::int32_t pass_eyebrow_count;
extern std::int32_t pass_lipstic_count;
extern std::int32_t pass_eyelansh_count;
extern std::int32_t pass_eyelash_count;
extern std::int32_t pass_eyeshadow_count;
extern std::int32_t pass_blush_count;

namespace game_state {

// The looks the dress-up character wears when nothing was chosen in the makeup section: blush,
// eye shadow and eyelashes 11 (bare), lenses and lips 1, eyebrows 10. The section chooser and the
// makeup section set them when they are built.
void reset_makeup_looks();

// Every value by name, in a fixed order (for the scripted runner's `state` and for tests).
std::vector<std::pair<std::string, std::int32_t>> snapshot();
// Puts every value back to its start value (tests run scenarios one after another in a process).
void restore_start_values();

}  // namespace game_state
