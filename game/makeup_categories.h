// The six makeup categories as data: images, positions, the process-wide values each one uses,
// its applicator's stroke, and the orders in which the screen visits them. makeup_section runs
// one piece of shared code over this table instead of six copies.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace makeup {

// Table order: the order of the category buttons, the panel items and the category choice test.
enum class Category { eye_lens, eyelash, eye_shadow, lips, blush, eyebrow };

inline constexpr int category_count = 6;
inline constexpr int items_per_category = 10;
inline constexpr int slot_count = 5;

struct DesignPoint {
    double x;
    double y;
};

// The applicator of a tool category and the path it strokes over the face.
struct ToolInfo {
    // "%d" = item number, or a single image for every item (numbered false).
    const char* image;
    bool numbered;
    // Each point is reached in 0.5 s; the last one lies off the right edge.
    std::vector<DesignPoint> path;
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
const std::array<CategoryInfo, category_count>& categories();
inline const CategoryInfo& info(Category c) { return categories()[static_cast<int>(c)]; }

// The orders in which the screen's steps visit the categories.
inline constexpr std::array<Category, category_count> table_order = {
    Category::eye_lens, Category::eyelash, Category::eye_shadow,
    Category::lips,     Category::blush,   Category::eyebrow};
// Badges are added, and hidden by the checker, in this order.
inline constexpr std::array<Category, category_count> badge_order = {
    Category::eye_lens, Category::eyelash, Category::eye_shadow,
    Category::eyebrow,  Category::lips,    Category::blush};
// Panel items are hit-tested in this order.
inline constexpr std::array<Category, category_count> item_test_order = {
    Category::eye_lens, Category::lips,    Category::eye_shadow,
    Category::eyelash,  Category::eyebrow, Category::blush};
// The tools: as added to the screen, as hit-tested, as parked, and the hand-off copy.
inline constexpr std::array<Category, 5> tool_add_order = {
    Category::lips, Category::eyelash, Category::eye_shadow, Category::blush, Category::eyebrow};
inline constexpr std::array<Category, 5> tool_test_order = {
    Category::lips, Category::eyelash, Category::blush, Category::eye_shadow, Category::eyebrow};
inline constexpr std::array<Category, 5> tool_park_order = {
    Category::eyebrow, Category::eyelash, Category::eye_shadow, Category::lips, Category::blush};
inline constexpr std::array<Category, category_count> handoff_order = {
    Category::blush,   Category::eyebrow,  Category::eye_shadow,
    Category::eyelash, Category::eye_lens, Category::lips};

// Panel slot heights Y(1) to Y(5); items k and k + 5 share slot k.
inline constexpr std::array<double, slot_count> slot_y = {686.628967, 590.88562, 491.035889, 395.292542,
                                                          299.333038};
inline constexpr double item_on_view_x = 718.399353;
inline constexpr double item_waiting_x = 900;
// The slot (1 to 5) of item n (1 to 10).
inline int slot_of(int n) { return (n - 1) % slot_count + 1; }

}  // namespace makeup
