// The spa's tool table: one row per tool, in panel order.
#include "game/makeover_tools.h"

#include "game/makeover_section.h"
#include "game/off_screen.h"

namespace makeover {

// Looks up the fixed description of one spa tool, so that shared code can drive every tool from
// data. A row joins the panel button's places, the pick-up and the release to pointers to members
// of makeover_section, which a caller must apply to a section object. The table holds no object
// and no running state: the in-hand flag and the particle system are reached through the row but
// live in the section. Rows may share a member: both showers name shower_particles as their trail,
// yet each has its own callbacks and flag.
const ToolRow& tool_row(Tool tool) {
    using S = makeover_section;
    using After = ButtonAfter;
    // tool, {button: image, scale, page, build x, slot x, row y, next settle x, next settle y,
    // prev settle y, put-back x}, {pick-up: voice, loops, tools_picked, closes eyes, spot, pulse,
    // button after, held image}, {release: fly to, put-back delay, park x}, callback, in-hand flag,
    // move, release, trail.
    static constexpr ToolRow kRows[] = {
        {Tool::soap, {"Shoap.png", 1.0f, 1, 181, 181, 90, 181, 90, 90, 181},
         {nullptr, false, true, true, {162, 87}, false, After::swapped, "Shoap1.png"},
         {{162, 87}, 0.3f, off_screen::away.x}, &S::shoap_method, &S::soap_active,
         &S::soap_moved, &S::soap_released, nullptr},
        {Tool::towel,
         {"Towell_Button.png", 1.0f, 1, 405.990723, 405, 84.720978, 405, 84.720978, 84.720978, 405},
         {nullptr, false, true, true, {383, 108}, true, After::parked, nullptr},
         {{383, 108}, 0.3f, off_screen::away.x}, &S::towel_method, &S::towel_active,
         &S::towel_moved, &S::towel_released, nullptr},
        {Tool::shower,
         {"Shower_Button.png", 1.0f, 1, 635.623474, 635, 86.666107, 635, 86.666107, 86.666107, 635},
         {"shower.mp3", true, true, true, {599, 35}, true, After::parked, nullptr},
         {{600, -191}, 0.3f, off_screen::away.x}, &S::shower_method, &S::shower_active,
         &S::shower_moved, &S::shower_released, &S::shower_particles},
        {Tool::steam, {"Steem_Button.png", 0.8f, 2, 1100, 228, 82, 228, 82, 82, 200},
         {nullptr, false, true, true, {239, 153}, true, After::parked, nullptr},
         {{239, 153}, 0.3f, off_screen::away.x}, &S::steem_method, &S::steam_active,
         &S::steam_moved, &S::steam_released, &S::steam_particles},
        {Tool::bandage, {"Blackhead_Bandage_Button.png", 1.0f, 2, 1100, 518, 106, 518, 106, 100, 518},
         {nullptr, false, true, false, {526, 87}, true, After::parked, nullptr},
         {{526, 87}, 0.3f, off_screen::away.x}, &S::blekets_method, &S::bandage_active,
         &S::bandage_moved, &S::bandage_released, nullptr},
        {Tool::hair_remover, {"Hair_Remover_Button.png", 1.0f, 3, 1100, 225, 101, 225, 101, 101, 225},
         {"becarefull.mp3", false, true, true, {218, 100}, true, After::parked, nullptr},
         {{218, 100}, 0.3f, off_screen::away.x}, &S::hairremover_method, &S::hair_remover_active,
         &S::hair_remover_moved, &S::hair_remover_released, nullptr},
        {Tool::pimple_remover, {"Pimpal_Remover_Button.png", 1.0f, 3, 1100, 542, 101, 542, 101, 101, 542},
         {"ohono.mp3", false, true, true, {542, 116}, true, After::parked, nullptr},
         {{542, 116}, 0.3f, off_screen::away.x}, &S::pimpleremover_method, &S::pimple_remover_active,
         &S::pimple_remover_moved, &S::pimple_remover_released, nullptr},
        {Tool::mask_brush, {"Mask_Button1.png", 1.0f, 4, 1100, 235, 85, 235, 85, 85, 235},
         {nullptr, false, true, true, {229, 122}, true, After::swapped, "Mask_Button.png"},
         {{229, 122}, 0.3f, off_screen::away.x}, &S::facial_method, &S::mask_brush_active,
         &S::mask_brush_moved, &S::mask_brush_released, nullptr},
        {Tool::green_shower, {"Shower_Button.png", 1.0f, 4, 1100, 561.70874, 95, 561, 95, 95, 561.70874},
         {"shower.mp3", true, true, true, {599, 35}, true, After::parked, nullptr},
         {{536, -191}, 0.3f, off_screen::away.x}, &S::green_shower_method, &S::green_shower_active,
         &S::green_shower_moved, &S::green_shower_released, &S::shower_particles},
        {Tool::cucumber, {"Cucumber_Plate.png", 1.0f, 5, 1100, 244, 85.801605, 244, 80, 85.801605, 244},
         {nullptr, false, false, false, {199, 99}, false, After::stays, nullptr},
         {{281, 144}, 0.5f, off_screen::far_right.x}, &S::cucumberButton_Method, &S::cucumber_active,
         &S::cucumber_moved, &S::cucumber_released, nullptr},
        {Tool::final_touch, {"final_touch1.png", 1.0f, 5, 1100, 557.710449, 100, 557.710449, 100, 100, 557.710449},
         {nullptr, false, true, false, {516, 122}, true, After::swapped, "final_touch.png"},
         {{516, 122}, 0.6f, off_screen::away.x}, &S::lotion_method, &S::final_touch_active,
         &S::final_touch_moved, &S::final_touch_released, &S::sparkle_trail},
    };
    // The array takes its length from the rows written above, so a forgotten row would still
    // compile without this check. With ten rows, the lookup for final_touch, whose value is 10,
    // would read past the end. A new tool therefore needs an enumerator, a higher kToolCount, a
    // row here and a place in both order arrays.
    static_assert(std::size(kRows) == kToolCount, "one row per tool");
    // A right count does not prove a right order, and the lookup goes by position without
    // comparing the row's tool. If the steam and bandage rows changed places, as they do in
    // kButtonBuildOrder, asking for steam would give the bandage's button and callbacks.
    static_assert(game::rows_in_order(kRows, [](const ToolRow& row) { return row.tool; }), "rows in panel order");
    // Nothing is tested at run time, so the argument must be one of the enumerators: cucumber,
    // value 9, picks the tenth row. The table is static, so the returned reference stays valid
    // after the call and may be kept.
    return kRows[index(tool)];
}

}  // namespace makeover
