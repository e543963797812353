// The six makeup categories as data: images, positions, the process-wide values each one uses,
// its applicator's stroke, and the orders in which the screen visits them. makeup_section runs
// one piece of shared code over this table instead of six copies.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "game/design_point.h"
#include "game/tables.h"
#include "game/game_state.h"

namespace makeup {

// Table order: the order of the category buttons, the panel items and the category choice test.
enum class Category { eye_lens, eyelash, eye_shadow, lips, blush, eyebrow };

inline constexpr std::size_t category_count = 6;
inline constexpr int items_per_category = 10;
inline constexpr int slot_count = 5;

inline constexpr std::array<Category, category_count> every_category = game::every<Category, category_count>();

using game::DesignPoint;

// The points of a stroke: a view of one of the constant arrays below.
class Path {
public:
    constexpr Path() = default;
    template <std::size_t N>
    constexpr Path(const DesignPoint (&points)[N]) : first_(points), count_(N) {}

    constexpr const DesignPoint* begin() const { return first_; }
    constexpr const DesignPoint* end() const { return first_ + count_; }
    constexpr std::size_t size() const { return count_; }

private:
    const DesignPoint* first_ = nullptr;
    std::size_t count_ = 0;
};

// Each point is reached in 0.5 s; the last one lies off the right edge.
inline constexpr DesignPoint eyelash_path[] = {{218, 450}, {327, 432}, {393, 443}, {498, 449}, {900, 449}};
inline constexpr DesignPoint eye_shadow_path[] = {{308, 496}, {408, 484}, {473, 473}, {569, 500}, {900, 500}};
inline constexpr DesignPoint lips_path[] = {{409, 303}, {313, 296}, {397, 308}, {320, 305}, {900, 305}};
inline constexpr DesignPoint blush_path[] = {{266, 454}, {283, 376}, {263, 449}, {439, 446},
                                             {439, 391}, {438, 449}, {900, 449}};
inline constexpr DesignPoint eyebrow_path[] = {{235, 505}, {336, 502}, {418, 508}, {519, 524}, {900, 524}};

// The applicator of a tool category and the path it strokes over the face.
struct ToolInfo {
    // "%d" = item number, or a single image for every item (numbered false).
    const char* image;
    bool numbered;
    Path path;
    // Screen units added to every scaled height of the path (not scaled).
    float height_addend;
    const char* finishing_sound;
    // The eye-shadow step lets effects that are still sounding play on.
    bool stops_effects;
};

struct CategoryInfo {
    Category id;
    const char* button_image;
    const char* item_image;  // "%d" = 1 to 10
    const char* face_image;  // "%d" = item number; 11 is the bare look
    const char* face_at_build;
    DesignPoint face_position;
    DesignPoint bar_page1;
    DesignPoint bar_page2;
    DesignPoint bar_at_build;
    std::int32_t* unlock;   // 1 locked (even items badged), 2 free
    std::int32_t* handoff;  // the look handed to the dress-up section
    bool has_tool;          // every category but eye lens
    ToolInfo tool;
};

// Indexed by Category.
inline constexpr CategoryInfo categories[] = {
    {Category::eye_lens, "Eye_Lance_Button.png", "Panel_Eye_Lance_Button (%d).png", "Eye_Lance_Use (%d).png",
     "Eye_Lance_Use (1).png", {357, 536}, {188, 95}, {1880, 95}, {188, 95}, &GetFree_Eyelance,
     &pass_eyelansh_count, false, {}},
    {Category::eyelash, "Eye_Lash_Button.png", "Panel_Eye_Lash_Button (%d).png", "Eye_Lash_Use (%d).png",
     "Eye_Lash_Use (11).png", {360.064148, 552.847595}, {370, 95}, {3700, 95}, {370, 95}, &GetFree_Eyelash,
     &pass_eyelash_count, true, {"Eye_Lash_Move_Button_(%d).png", true, eyelash_path, 12, "cool.mp3", true}},
    {Category::eye_shadow, "Eye_Shadow_Button.png", "Panel_Eye_Shadow_Button-(%d).png", "Eye_Shadow_Use (%d).png",
     "Eye_Shadow_Use (11).png", {357.146484, 544.986511}, {554, 95}, {5540, 95}, {554, 95},
     &GetFree_Eyeshadow, &pass_eyeshadow_count, true,
     {"Eye_Shadow_Use_Button_(%d).png", true, eye_shadow_path, 0, "perfect.mp3", false}},
    {Category::lips, "Lips_Button.png", "Panel_Lips_Button (%d).png", "Lips_Use (%d).png", "Lips_Use (1).png",
     {355, 393}, {4420.94809, 90}, {442.94809, 90}, {4420.94809, 90}, &GetFree_lips, &pass_lipstic_count, true,
     {"Lips_Button_use (%d).png", true, lips_path, 0, "cool.mp3", true}},
    {Category::blush, "Blush_Button.png", "Panel_Blush_Button (%d).png", "Blush_Use (%d).png",
     "Blush_Use (11).png", {358.119049, 440}, {6160.604492, 90}, {616.604492, 90}, {6160.604492, 90},
     &GetFree_blush, &pass_blush_count, true,
     {"Blush_Move_Brush_Button.png", false, blush_path, 0, "wow.mp3", true}},
    // The eyebrow button is built at (2010, 90) but returns to (2420.276062, 90) with page 1.
    {Category::eyebrow, "Eye_Brow_Button.png", "Eye_Brow_Panal_Use_(%d).png", "Eye_Brow_Use_(%d).png",
     "Eye_Brow_Use_(1).png", {355.093292, 593.911377}, {2420.276062, 90}, {242.276062, 90}, {2010, 90},
     &GetFree_Eyebrow, &pass_eyebrow_count, true,
     {"Eye_Brow_Use_Button.png", false, eyebrow_path, 10, "wow.mp3", true}},
};
static_assert(std::size(categories) == category_count, "one row per category");
static_assert(game::rows_in_order(categories, [](const CategoryInfo& row) { return row.id; }),
              "rows in table order");

inline const CategoryInfo& info(Category c) { return categories[game::index(c)]; }

// The orders in which the screen's steps visit the categories (every_category is table order).
// Badges are added, and hidden by the checker, in this order.
inline constexpr std::array badge_order = {Category::eye_lens, Category::eyelash, Category::eye_shadow,
                                           Category::eyebrow,  Category::lips,    Category::blush};
// Panel items are hit-tested in this order.
inline constexpr std::array item_test_order = {Category::eye_lens, Category::lips,    Category::eye_shadow,
                                               Category::eyelash,  Category::eyebrow, Category::blush};
inline constexpr std::array handoff_order = {Category::blush,   Category::eyebrow,  Category::eye_shadow,
                                             Category::eyelash, Category::eye_lens, Category::lips};
static_assert(game::visits_each_once<category_count>(badge_order) &&
                  game::visits_each_once<category_count>(item_test_order) &&
                  game::visits_each_once<category_count>(handoff_order),
              "every order visits each category once");

// The tools: as added to the screen, as hit-tested, as parked. Every category but eye lens has one.
inline constexpr std::array tool_add_order = {Category::lips, Category::eyelash, Category::eye_shadow,
                                              Category::blush, Category::eyebrow};
inline constexpr std::array tool_test_order = {Category::lips, Category::eyelash, Category::blush,
                                               Category::eye_shadow, Category::eyebrow};
inline constexpr std::array tool_park_order = {Category::eyebrow, Category::eyelash, Category::eye_shadow,
                                               Category::lips, Category::blush};
template <std::size_t N>
constexpr bool visits_each_tool_once(const std::array<Category, N>& order) {
    return N == category_count - 1 && game::distinct_below(order, category_count) &&
           !game::visits(order, Category::eye_lens);
}
static_assert(visits_each_tool_once(tool_add_order) && visits_each_tool_once(tool_test_order) &&
                  visits_each_tool_once(tool_park_order),
              "every tool order visits each tool once");

// Panel slot heights Y(1) to Y(5); items k and k + 5 share slot k.
inline constexpr std::array slot_y = {686.628967, 590.88562, 491.035889, 395.292542, 299.333038};
static_assert(slot_y.size() == slot_count, "one height per slot");
inline constexpr double item_on_view_x = 718.399353;
inline constexpr double item_waiting_x = 900;
// The slot (1 to 5) of item n (1 to 10), and its height.
inline constexpr int slot_of(int n) { return (n - 1) % slot_count + 1; }
inline constexpr double item_y(int n) { return game::nth(slot_y, slot_of(n)); }

}  // namespace makeup
