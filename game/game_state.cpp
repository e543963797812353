/*
 * Holds the game's process-wide integers and a table that pairs the address of each with its name
 * and start value. The definitions look up their initial values in that table while compiling, and
 * the snapshot and the restore walk it at run time. The makeup reset stands apart: it writes its
 * six numbers directly and does not read the table.
 */
#include "game/game_state.h"

namespace game_state {
namespace {

// The pointer leads to the live variable, so reading or writing through a row acts on the global
// itself. The address is also the key of the compile-time lookup.
struct Value {
    const char* name;
    std::int32_t* value;
    std::int32_t start;
};

// Every process-wide value with its name and start value: the one place the start values are
// written. The definitions below take theirs from here.
constexpr Value values[] = {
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

// Compares addresses, not names, and returns from the first matching row. For &pass_blush_count it
// passes nineteen rows and takes 11 from the twentieth.
constexpr std::int32_t start_of(const std::int32_t* variable) {
    for (const Value& v : values)
        if (v.value == variable) return v.start;
    // Reached only when no row matches. A throw cannot be part of a constant expression, which is
    // what turns a forgotten row into a build error.
    throw "a game value without a row in game_state::values";
}

// The start value of `variable`, found when compiling: a value without a row does not compile.
template <const std::int32_t* variable>
constexpr std::int32_t start = start_of(variable);

}  // namespace
}  // namespace game_state

using game_state::start;

// Each initialiser is a constant, so these variables hold their start values before any dynamic
// initialisation runs in the program.
std::int32_t open_check = start<&open_check>;

std::int32_t GetFree_Dress = start<&GetFree_Dress>;
std::int32_t GetFree_Hair = start<&GetFree_Hair>;
std::int32_t GetFree_Necklace = start<&GetFree_Necklace>;
std::int32_t GetFree_Net = start<&GetFree_Net>;
std::int32_t GetFree_Shoes = start<&GetFree_Shoes>;
std::int32_t GetFree_Earing = start<&GetFree_Earing>;
std::int32_t GetFree_Flower = start<&GetFree_Flower>;
std::int32_t GetFree_blush = start<&GetFree_blush>;
std::int32_t GetFree_lips = start<&GetFree_lips>;
std::int32_t GetFree_Eyebrow = start<&GetFree_Eyebrow>;
std::int32_t GetFree_Eyeshadow = start<&GetFree_Eyeshadow>;
std::int32_t GetFree_Eyelash = start<&GetFree_Eyelash>;
std::int32_t GetFree_Eyelance = start<&GetFree_Eyelance>;

std::int32_t pass_eyebrow_count = start<&pass_eyebrow_count>;
std::int32_t pass_lipstic_count = start<&pass_lipstic_count>;
std::int32_t pass_eyelansh_count = start<&pass_eyelansh_count>;
std::int32_t pass_eyelash_count = start<&pass_eyelash_count>;
std::int32_t pass_eyeshadow_count = start<&pass_eyeshadow_count>;
std::int32_t pass_blush_count = start<&pass_blush_count>;

namespace game_state {

// Not the same as restoring the start values: eyebrows become 10 here but start at 1 in the table.
// The other five numbers agree with it.
void reset_makeup_looks() {
    pass_blush_count = 11;
    pass_eyeshadow_count = 11;
    pass_eyelash_count = 11;
    pass_eyelansh_count = 1;
    pass_lipstic_count = 1;
    pass_eyebrow_count = 10;
}

std::vector<std::pair<std::string, std::int32_t>> snapshot() {
    std::vector<std::pair<std::string, std::int32_t>> out;
    for (const Value& v : values) out.emplace_back(v.name, *v.value);
    return out;
}

// Covers the whole table, so the unlock states return to 1 and open_check to 0 as well.
void restore_start_values() {
    for (const Value& v : values) *v.value = v.start;
}

}  // namespace game_state
