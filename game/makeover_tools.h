// Fixed data of the spa makeover section: face tables, the tool panel's slots and the tools'
// pick-up and fly-back spots. Positions are design points (origin bottom left).
#pragma once

#include <cstddef>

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
constexpr std::size_t index(Tool t) { return static_cast<std::size_t>(t); }

struct Point {
    double x;
    double y;
};

constexpr Point kPimples[kPimpleCount] = {{325, 632}, {355, 500}, {248, 470},
                                          {278, 390}, {465, 462}, {359, 347}};

constexpr Point kHairs[kHairCount] = {
    {216, 600}, {221, 603}, {223, 604}, {227, 605}, {231, 606}, {235, 608}, {243, 610}, {247, 611},
    {255, 615}, {260, 618}, {267, 616}, {275, 615}, {282, 614}, {295, 610}, {304, 601}, {389, 595},
    {399, 604}, {408, 607}, {413, 607}, {422, 611}, {429, 616}, {441, 616}, {450, 617}, {453, 614},
    {461, 612}, {470, 610}, {478, 608}, {481, 604}, {486, 596}, {492, 593}};

constexpr Point kDrops[kDropCount] = {{360, 633}, {452, 475}, {434, 397}, {355, 350}, {261, 429},
                                      {243, 492}, {356, 553}, {353, 489}, {237, 620}, {490, 613}};

constexpr Point kBubbles[kBubbleCount] = {
    {417, 711}, {357, 698}, {389, 652}, {451, 656}, {319, 647}, {254, 631}, {354, 586}, {356, 510},
    {352, 440}, {354, 359}, {293, 446}, {246, 467}, {281, 416}, {295, 391}, {420, 472}, {414, 407},
    {480, 476}, {447, 412}, {462, 422}, {308, 500}, {198, 531}, {509, 543}, {441, 609}, {234, 592}};

// Where the panel keeps a tool's button. A button off its page waits at (-200, y) or (1100, y).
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
};

// The settle routines differ from the slides in three places, kept as the game has them: the
// green shower settles at x 561, the cucumber at height 80, the bandage at height 100 when the
// panel settles back on page 1.
constexpr PanelButton kPanel[kToolCount] = {
    {"Shoap.png", 1.0f, 1, 181, 181, 90, 181, 90, 90},
    {"Towell_Button.png", 1.0f, 1, 405.990723, 405, 84.720978, 405, 84.720978, 84.720978},
    {"Shower_Button.png", 1.0f, 1, 635.623474, 635, 86.666107, 635, 86.666107, 86.666107},
    {"Steem_Button.png", 0.8f, 2, 1100, 228, 82, 228, 82, 82},
    {"Blackhead_Bandage_Button.png", 1.0f, 2, 1100, 518, 106, 518, 106, 100},
    {"Hair_Remover_Button.png", 1.0f, 3, 1100, 225, 101, 225, 101, 101},
    {"Pimpal_Remover_Button.png", 1.0f, 3, 1100, 542, 101, 542, 101, 101},
    {"Mask_Button1.png", 1.0f, 4, 1100, 235, 85, 235, 85, 85},
    {"Shower_Button.png", 1.0f, 4, 1100, 561.70874, 95, 561, 95, 95},
    {"Cucumber_Plate.png", 1.0f, 5, 1100, 244, 85.801605, 244, 80, 85.801605},
    {"final_touch1.png", 1.0f, 5, 1100, 557.710449, 100, 557.710449, 100, 100},
};

// Build order of the tool buttons (the bandage before the steam).
constexpr Tool kButtonBuildOrder[kToolCount] = {
    Tool::soap,           Tool::towel,        Tool::shower,     Tool::bandage,
    Tool::steam,          Tool::hair_remover, Tool::pimple_remover, Tool::mask_brush,
    Tool::green_shower,   Tool::cucumber,     Tool::final_touch};

// The order in which allbutton_desabled / allbutton_enabled walk the tool buttons (Next and Back
// follow).
constexpr Tool kLockOrder[kToolCount] = {
    Tool::soap,         Tool::towel,          Tool::shower,     Tool::bandage,
    Tool::steam,        Tool::hair_remover,   Tool::pimple_remover, Tool::mask_brush,
    Tool::final_touch,  Tool::green_shower,   Tool::cucumber};

// What picking a tool does to its button afterwards.
enum class ButtonAfter { parked, swapped, stays };

struct PickUp {
    const char* voice;      // played before "tools_picked.mp3", or null
    bool voice_loops;
    bool plays_picked;      // "tools_picked.mp3"
    bool closes_eyes;
    Point spot;             // where the in-hand sprite appears
    bool pulse;
    ButtonAfter button;
    const char* held_image; // the button image while the tool is in hand (swapped only)
};

constexpr PickUp kPickUp[kToolCount] = {
    {nullptr, false, true, true, {162, 87}, false, ButtonAfter::swapped, "Shoap1.png"},
    {nullptr, false, true, true, {383, 108}, true, ButtonAfter::parked, nullptr},
    {"shower.mp3", true, true, true, {599, 35}, true, ButtonAfter::parked, nullptr},
    {nullptr, false, true, true, {239, 153}, true, ButtonAfter::parked, nullptr},
    {nullptr, false, true, false, {526, 87}, true, ButtonAfter::parked, nullptr},
    {"becarefull.mp3", false, true, true, {218, 100}, true, ButtonAfter::parked, nullptr},
    {"ohono.mp3", false, true, true, {542, 116}, true, ButtonAfter::parked, nullptr},
    {nullptr, false, true, true, {229, 122}, true, ButtonAfter::swapped, "Mask_Button.png"},
    {"shower.mp3", true, true, true, {599, 35}, true, ButtonAfter::parked, nullptr},
    {nullptr, false, false, false, {199, 99}, false, ButtonAfter::stays, nullptr},
    {nullptr, false, true, false, {516, 122}, true, ButtonAfter::swapped, "final_touch.png"},
};

// Release: where the in-hand sprite flies and how long until the put-back.
struct Release {
    Point fly_to;
    float put_back_delay;
};

constexpr Release kRelease[kToolCount] = {
    {{162, 87}, 0.3f},   {{383, 108}, 0.3f},  {{600, -191}, 0.3f}, {{239, 153}, 0.3f},
    {{526, 87}, 0.3f},   {{218, 100}, 0.3f},  {{542, 116}, 0.3f},  {{229, 122}, 0.3f},
    {{536, -191}, 0.3f}, {{281, 144}, 0.5f},  {{516, 122}, 0.6f},
};

// The steam button returns to x 200, left of its slot x 228, and stays there until page 2 is
// left; every other parked button returns to its slot.
constexpr double kSteamPutBackX = 200;

}  // namespace makeover
