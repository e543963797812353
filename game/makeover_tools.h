// Fixed data of the spa makeover section: the face tables and, one row per tool, the tool's panel
// button, pick-up and release. Positions are design points (origin bottom left).
#pragma once

#include <array>
#include <cstddef>
#include <iterator>

#include "engine/core/geometry.h"
#include "game/design_point.h"
#include "game/tables.h"

class makeover_section;

namespace tiara {
class ParticleSystem;
}

namespace makeover {

constexpr std::size_t kPimpleCount = 6;
constexpr std::size_t kHairCount = 30;
constexpr std::size_t kMirroredHairsFrom = 15;  // hairs 16 to 30 (index 15 on) are mirrored
constexpr std::size_t kDropCount = 10;
constexpr std::size_t kBubbleCount = 24;
constexpr std::size_t kRinseTestedBubbles = 14;  // the shower reward looks at bubbles 1 to 14
// The tools in panel order (page 1 to 5).
enum class Tool : int {
    soap,
    towel,
    shower,
    steam,
    bandage,
    hair_remover,
    pimple_remover,
    mask_brush,
    green_shower,
    cucumber,
    final_touch,
};
constexpr std::size_t kToolCount = 11;
using game::index;
// Every tool, in panel order.
constexpr std::array<Tool, kToolCount> kAllTools = game::every<Tool, kToolCount>();

using game::DesignPoint;

constexpr DesignPoint kPimples[] = {{325, 632}, {355, 500}, {248, 470}, {278, 390}, {465, 462}, {359, 347}};

constexpr DesignPoint kHairs[] = {
    {216, 600}, {221, 603}, {223, 604}, {227, 605}, {231, 606}, {235, 608}, {243, 610}, {247, 611},
    {255, 615}, {260, 618}, {267, 616}, {275, 615}, {282, 614}, {295, 610}, {304, 601}, {389, 595},
    {399, 604}, {408, 607}, {413, 607}, {422, 611}, {429, 616}, {441, 616}, {450, 617}, {453, 614},
    {461, 612}, {470, 610}, {478, 608}, {481, 604}, {486, 596}, {492, 593}};

constexpr DesignPoint kDrops[] = {{360, 633}, {452, 475}, {434, 397}, {355, 350}, {261, 429},
                                  {243, 492}, {356, 553}, {353, 489}, {237, 620}, {490, 613}};

constexpr DesignPoint kBubbles[] = {
    {417, 711}, {357, 698}, {389, 652}, {451, 656}, {319, 647}, {254, 631}, {354, 586}, {356, 510},
    {352, 440}, {354, 359}, {293, 446}, {246, 467}, {281, 416}, {295, 391}, {420, 472}, {414, 407},
    {480, 476}, {447, 412}, {462, 422}, {308, 500}, {198, 531}, {509, 543}, {441, 609}, {234, 592}};
static_assert(std::size(kPimples) == kPimpleCount && std::size(kHairs) == kHairCount &&
                  std::size(kDrops) == kDropCount && std::size(kBubbles) == kBubbleCount,
              "one point per face sprite");

// Where the panel keeps a tool's button. A button off its page waits at (-200, y) or (1100, y).
// The settle routines differ from the slides in three places, kept as the game has them: the
// green shower settles at x 561, the cucumber at height 80, the bandage at height 100 when the
// panel settles back on page 1.
struct PanelButton {
    const char* image;
    float scale;        // times sx / sy
    int page;           // 1 to 5
    double build_x;     // x at the build (1100: off the right edge until its page comes)
    double slot_x;      // where the slides take it on its page
    double row_y;       // the height it keeps on every page
    double next_settle_x;  // where next_scroll_method puts it on its page
    double next_settle_y;  // the height next_scroll_method uses
    double prev_settle_y;  // the height prev_scroll_method uses
    // Where the put-back returns a parked button: its slot, but the steam button returns to x 200,
    // left of its slot x 228, and stays there until page 2 is left.
    double put_back_x;
};

// What picking a tool does to its button afterwards.
enum class ButtonAfter { parked, swapped, stays };

struct PickUp {
    const char* voice;      // played before "tools_picked.mp3", or null
    bool voice_loops;
    bool plays_picked;      // "tools_picked.mp3"
    bool closes_eyes;
    DesignPoint spot;       // where the in-hand sprite appears
    bool pulse;
    ButtonAfter button;
    const char* held_image; // the button image while the tool is in hand (swapped only)
};

// Release: where the in-hand sprite flies, how long until the put-back, and where the put-back
// leaves the in-hand sprite: (park_x, off_screen::away.y) in screen units.
struct Release {
    DesignPoint fly_to;
    float put_back_delay;
    float park_x;
};

// Everything about one tool: its button, its pick-up and release, the button's callback, the flag
// that is 1 while the tool is in hand, what each move of the finger and its release do, and the
// particle system that follows the tool, if any, parked again at the put-back.
struct ToolRow {
    Tool tool;
    PanelButton button;
    PickUp pick_up;
    Release release;
    void (makeover_section::*on_tap)();
    int makeover_section::*active;
    void (makeover_section::*moved)(tiara::Vec2 finger);
    void (makeover_section::*released)();
    tiara::ParticleSystem* makeover_section::*trail;
};

// The row of a tool (the table is in makeover_tools.cpp, where the screen's members are known).
const ToolRow& tool_row(Tool tool);

// Build order of the tool buttons (the bandage before the steam).
constexpr std::array kButtonBuildOrder = {
    Tool::soap,         Tool::towel,    Tool::shower,      Tool::bandage,
    Tool::steam,        Tool::hair_remover, Tool::pimple_remover, Tool::mask_brush,
    Tool::green_shower, Tool::cucumber, Tool::final_touch};

// The order in which allbutton_desabled / allbutton_enabled walk the tool buttons (Next and Back
// follow).
constexpr std::array kLockOrder = {
    Tool::soap,        Tool::towel,        Tool::shower,   Tool::bandage,
    Tool::steam,       Tool::hair_remover, Tool::pimple_remover, Tool::mask_brush,
    Tool::final_touch, Tool::green_shower, Tool::cucumber};

static_assert(game::visits_each_once<kToolCount>(kButtonBuildOrder) &&
                  game::visits_each_once<kToolCount>(kLockOrder),
              "each order visits each tool once");

}  // namespace makeover
