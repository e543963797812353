// The dress-up section's data: its seven categories, the orders in which the screen visits them,
// the panel slots, and the makeup looks read from the shared state. Positions are design units.
#pragma once

#include <array>
#include <cstdint>
#include <iterator>

#include "game/design_point.h"
#include "game/tables.h"
#include "game/game_state.h"

namespace dressup {

// In the order of the button column, top to bottom.
enum class Category { dress, necklace, hair, earring, shoes, hair_net, flower };
inline constexpr std::size_t category_count = 7;
inline constexpr int items_per_category = 10;
inline constexpr int badges_per_category = 4;

struct CategoryInfo {
    Category category;
    const char* button_image;
    double button_y;            // the column is at x = 67
    const char* item_pattern;   // "%d": item number 1 to 10
    float item_scale;
    const char* worn_pattern;
    int worn_at_build;          // the item worn when the screen is built
    std::int32_t* unlock_state;  // 1 locked, 2 free
};

inline constexpr CategoryInfo categories[] = {
    {Category::dress, "Dress_Button.png", 778, "Panel_Dress_Button (%d).png", 0.85f, "Dress_Use (%d).png", 9,
     &GetFree_Dress},
    {Category::necklace, "Necklace_Button.png", 669, "Panel_Necklace_Button (%d).png", 1.0f,
     "Necklace_Use (%d).png", 8, &GetFree_Necklace},
    {Category::hair, "Hair_Button.png", 559, "Panel_Hair-Button (%d).png", 1.0f, "Hair_Up_Use (%d).png", 1,
     &GetFree_Hair},
    {Category::earring, "Earing_Button.png", 449, "Panel_Earing-Button (%d).png", 1.0f, "Earing-Use (%d).png", 1,
     &GetFree_Earing},
    {Category::shoes, "Shoes_Button.png", 338, "Panal_Shoes_(%d).png", 0.9f, "Shoes_Use_(%d).png", 9,
     &GetFree_Shoes},
    {Category::hair_net, "Hair_Net_Button.png", 228, "Panel_Hair_Net_Button (%d).png", 0.8f,
     "Hair_Net_Use (%d).png", 1, &GetFree_Net},
    {Category::flower, "Flower_Button.png", 116, "Panal_Flower_(%d).png", 1.0f, "Flower_Use_(%d).png", 2,
     &GetFree_Flower},
};
static_assert(std::size(categories) == category_count, "one row per category");
static_assert(game::rows_in_order(categories, [](const CategoryInfo& row) { return row.category; }),
              "rows in column order");

inline const CategoryInfo& info(Category c) { return categories[game::index(c)]; }

using C = Category;
// Each step of the screen visits the categories in its own order; the build orders decide the
// drawing order of equal-z sprites, the touch orders which of two overlapping items is handled first.
inline constexpr std::array worn_build_order = {C::shoes, C::dress, C::necklace, C::hair, C::hair_net, C::earring, C::flower};
inline constexpr std::array button_build_order = {C::dress, C::hair, C::necklace, C::earring, C::hair_net, C::shoes, C::flower};
inline constexpr std::array item_build_order = {C::dress, C::hair, C::hair_net, C::necklace, C::earring, C::shoes, C::flower};
inline constexpr std::array badge_build_order = {C::dress, C::hair, C::necklace, C::hair_net, C::earring, C::shoes, C::flower};
inline constexpr std::array button_touch_order = {C::dress, C::hair, C::hair_net, C::necklace, C::earring, C::shoes, C::flower};
inline constexpr std::array item_touch_order = {C::dress, C::hair_net, C::hair, C::necklace, C::earring, C::shoes, C::flower};
inline constexpr std::array open_search_order = {C::dress, C::hair, C::necklace, C::earring, C::shoes, C::hair_net, C::flower};
inline constexpr std::array checker_order = {C::dress, C::hair, C::necklace, C::hair_net, C::shoes, C::earring, C::flower};
static_assert(game::visits_each_once<category_count>(worn_build_order) &&
                  game::visits_each_once<category_count>(button_build_order) &&
                  game::visits_each_once<category_count>(item_build_order) &&
                  game::visits_each_once<category_count>(badge_build_order) &&
                  game::visits_each_once<category_count>(button_touch_order) &&
                  game::visits_each_once<category_count>(item_touch_order) &&
                  game::visits_each_once<category_count>(open_search_order) &&
                  game::visits_each_once<category_count>(checker_order),
              "every order visits each category once");

// Panel slots. Item n stands on row row_of(n); parked items wait at x = 900 on their row.
inline constexpr double column_x = 727.476562;
inline constexpr std::array common_rows = {671.716309, 526.048096, 396.157043, 277.504425};
// Shoes use rows of their own when their button opens them and when Down pages them.
inline constexpr double shoe_column_x = 727.509094;
inline constexpr std::array shoe_rows = {679.712952, 550.902466, 418.201782, 288.310669};
static_assert(common_rows.size() == 4 && shoe_rows.size() == 4, "four rows a page");
inline constexpr double parked_x = 900;

inline constexpr int row_of(int n) { return (n - 1) % 4 + 1; }

// Items 2, 4, 6 and 8 need a rewarded video while their category is locked.
inline constexpr bool badged_item(int n) { return n == 2 || n == 4 || n == 6 || n == 8; }

// The makeup layers on the character's face; the numbered ones take their number from the shared
// state at build.
struct LookInfo {
    const char* pattern;             // "%d" unless variable is null
    const std::int32_t* variable;
    game::DesignPoint at;
    float scale_x, scale_y;
    int z;
};

inline constexpr std::size_t look_count = 7;
inline constexpr LookInfo looks[] = {
    {"Lips_Use (%d).png", &pass_lipstic_count, {391.078094, 753.627686}, 0.26f, 0.26f, 4},
    {"Blush_Use (%d).png", &pass_blush_count, {392.050659, 768.540283}, 0.28f, 0.28f, 0},
    {"Eye_Shadow_Use (%d).png", &pass_eyeshadow_count, {392.050659, 799.446167}, 0.28f, 0.28f, 0},
    {"Eye.png", nullptr, {400.047272, 787.559326}, 0.29f, 0.29f, 0},
    {"Eye_Lance_Use (%d).png", &pass_eyelansh_count, {392.050659, 794.475281}, 0.28f, 0.26f, 0},
    {"Eye_Lash_Use (%d).png", &pass_eyelash_count, {393.023224, 799.446167}, 0.28f, 0.28f, 0},
    {"Eye_Brow_Use_(%d).png", &pass_eyebrow_count, {392.050659, 812.413696}, 0.28f, 0.28f, 0},
};
static_assert(std::size(looks) == look_count, "seven makeup layers");

}  // namespace dressup
