/*
 * Supplies the makeup screen's category table, tying each category's image names, positions and
 * applicator to its unlock and hand-off variables. Rows follow the order of the Category enum, so
 * a category's index finds its row, and moving a row breaks that match. The unlock and hand-off
 * fields hold addresses of process-wide variables, so a read through a row sees the value of that
 * moment.
 */
#include "game/makeup_categories.h"

#include "game/game_state.h"

namespace makeup {

const std::array<CategoryInfo, category_count>& categories() {
    // Built on the first call and shared by later ones. An extra row would not compile, but a
    // missing one would leave a last row of null pointers. A button is put out of view by a large
    // x on the 768-unit-wide design: eyelash stands at 370 on bar page 1 and 3700 on page 2.
    static const std::array<CategoryInfo, category_count> table = {{
        {Category::eye_lens, "Eye_Lance_Button.png", "Panel_Eye_Lance_Button (%d).png", "Eye_Lance_Use (%d).png",
         "Eye_Lance_Use (1).png", {357, 536}, {188, 95}, {1880, 95}, {188, 95}, &GetFree_Eyelance,
         &pass_eyelansh_count, false, {}},
        {Category::eyelash, "Eye_Lash_Button.png", "Panel_Eye_Lash_Button (%d).png", "Eye_Lash_Use (%d).png",
         "Eye_Lash_Use (11).png", {360.064148, 552.847595}, {370, 95}, {3700, 95}, {370, 95}, &GetFree_Eyelash,
         &pass_eyelash_count, true,
         {"Eye_Lash_Move_Button_(%d).png", true,
          {{218, 450}, {327, 432}, {393, 443}, {498, 449}, {900, 449}}, 12, "cool.mp3", true}},
        {Category::eye_shadow, "Eye_Shadow_Button.png", "Panel_Eye_Shadow_Button-(%d).png", "Eye_Shadow_Use (%d).png",
         "Eye_Shadow_Use (11).png", {357.146484, 544.986511}, {554, 95}, {5540, 95}, {554, 95},
         &GetFree_Eyeshadow, &pass_eyeshadow_count, true,
         {"Eye_Shadow_Use_Button_(%d).png", true,
          {{308, 496}, {408, 484}, {473, 473}, {569, 500}, {900, 500}}, 0, "perfect.mp3", false}},
        {Category::lips, "Lips_Button.png", "Panel_Lips_Button (%d).png", "Lips_Use (%d).png", "Lips_Use (1).png",
         {355, 393}, {4420.94809, 90}, {442.94809, 90}, {4420.94809, 90}, &GetFree_lips, &pass_lipstic_count, true,
         {"Lips_Button_use (%d).png", true,
          {{409, 303}, {313, 296}, {397, 308}, {320, 305}, {900, 305}}, 0, "cool.mp3", true}},
        {Category::blush, "Blush_Button.png", "Panel_Blush_Button (%d).png", "Blush_Use (%d).png",
         "Blush_Use (11).png", {358.119049, 440}, {6160.604492, 90}, {616.604492, 90}, {6160.604492, 90},
         &GetFree_blush, &pass_blush_count, true,
         {"Blush_Move_Brush_Button.png", false,
          {{266, 454}, {283, 376}, {263, 449}, {439, 446}, {439, 391}, {438, 449}, {900, 449}}, 0, "wow.mp3",
          true}},
        // The eyebrow button is built at (2010, 90) but returns to (2420.276062, 90) with page 1.
        {Category::eyebrow, "Eye_Brow_Button.png", "Eye_Brow_Panal_Use_(%d).png", "Eye_Brow_Use_(%d).png",
         "Eye_Brow_Use_(1).png", {355.093292, 593.911377}, {2420.276062, 90}, {242.276062, 90}, {2010, 90},
         &GetFree_Eyebrow, &pass_eyebrow_count, true,
         {"Eye_Brow_Use_Button.png", false,
          {{235, 505}, {336, 502}, {418, 508}, {519, 524}, {900, 524}}, 10, "wow.mp3", true}},
    }};
    return table;
}

}  // namespace makeup
