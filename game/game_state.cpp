/*
 * Holds the global values the screens share and a table that ties each one to its name and start
 * value. snapshot() and restore_start_values() walk that table, so a new global takes part in them
 * only once it has a row; reset_makeup_looks() writes the six look numbers directly.
 */
#include "game/game_state.h"

std::int32_t open_check = 0;

// 1 is locked and 2 free; tapping a badged item while its category is locked, such as dress 2,
// sets that category's value to 2.
std::int32_t GetFree_Dress = 1;
std::int32_t GetFree_Hair = 1;
std::int32_t GetFree_Necklace = 1;
std::int32_t GetFree_Net = 1;
std::int32_t GetFree_Shoes = 1;
std::int32_t GetFree_Earing = 1;
std::int32_t GetFree_Flower = 1;
std::int32_t GetFree_blush = 1;
std::int32_t GetFree_lips = 1;
std::int32_t GetFree_Eyebrow = 1;
std::int32_t GetFree_Eyeshadow = 1;
std::int32_t GetFree_Eyelash = 1;
std::int32_t GetFree_Eyelance = 1;

// Put into the image names when the dress-up screen is built: 11 in pass_blush_count loads
// Blush_Use (11).png.
std::int32_t pass_eyebrow_count = 1;
std::int32_t pass_lipstic_count = 1;
std::int32_t pass_eyelansh_count = 1;
std::int32_t pass_eyelash_count = 11;
std::int32_t pass_eyeshadow_count = 11;
std::int32_t pass_blush_count = 11;

namespace game_state {
namespace {

struct Value {
    const char* name;
    std::int32_t* value;
    // Repeats the initialiser above; the two must match, or restoring would give a different state
    // from a fresh start.
    std::int32_t start;
};

const Value values[] = {
    {"open_check", &open_check, 0},
    {"GetFree_Dress", &GetFree_Dress, 1},
    {"GetFree_Hair", &GetFree_Hair, 1},
    {"GetFree_Necklace", &GetFree_Necklace, 1},
    {"GetFree_Net", &GetFree_Net, 1},
    {"GetFree_Shoes", &GetFree_Shoes, 1},
    {"GetFree_Earing", &GetFree_Earing, 1},
    {"GetFree_Flower", &GetFree_Flower, 1},
    {"GetFree_blush", &GetFree_blush, 1},
    {"GetFree_lips", &GetFree_lips, 1},
    {"GetFree_Eyebrow", &GetFree_Eyebrow, 1},
    {"GetFree_Eyeshadow", &GetFree_Eyeshadow, 1},
    {"GetFree_Eyelash", &GetFree_Eyelash, 1},
    {"GetFree_Eyelance", &GetFree_Eyelance, 1},
    {"pass_eyebrow_count", &pass_eyebrow_count, 1},
    {"pass_lipstic_count", &pass_lipstic_count, 1},
    {"pass_eyelansh_count", &pass_eyelansh_count, 1},
    {"pass_eyelash_count", &pass_eyelash_count, 11},
    {"pass_eyeshadow_count", &pass_eyeshadow_count, 11},
    {"pass_blush_count", &pass_blush_count, 11},
};

}  // namespace

void reset_makeup_looks() {
    pass_blush_count = 11;
    pass_eyeshadow_count = 11;
    pass_eyelash_count = 11;
    pass_eyelansh_count = 1;
    pass_lipstic_count = 1;
    // 10, where the start value is 1, so this reset and restore_start_values() leave different
    // eyebrows.
    pass_eyebrow_count = 10;
}

std::vector<std::pair<std::string, std::int32_t>> snapshot() {
    std::vector<std::pair<std::string, std::int32_t>> out;
    for (const Value& v : values) out.emplace_back(v.name, *v.value);
    return out;
}

void restore_start_values() {
    // Also locks every category again and clears open_check; sprites already built keep their
    // images.
    for (const Value& v : values) *v.value = v.start;
}

}  // namespace game_state
