// What the soak's random player goes for, by name, in the game's own table order: the sections
// on the chooser, the spa's tools, the makeup and dress-up categories. RandomPlayer counts the
// times it went for each, TargetWatch the times the game really did it.
#pragma once

#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "game/dressup_categories.h"
#include "game/makeover_tools.h"
#include "game/makeup_categories.h"

namespace tiara::soak {

inline constexpr const char* spa_tools[] = {"soap",         "towel",      "shower",       "steam",
                                            "bandage",      "hair remover", "pimple remover", "mask brush",
                                            "green shower", "cucumber",   "final touch"};
static_assert(std::size(spa_tools) == makeover::kToolCount);
inline constexpr const char* makeup_categories[] = {"eye lens", "eyelash", "eye shadow", "lips", "blush", "eyebrow"};
static_assert(std::size(makeup_categories) == makeup::category_count);
inline constexpr const char* dressup_categories[] = {"dress", "necklace", "hair", "earring", "shoes", "hair net", "flower"};
static_assert(std::size(dressup_categories) == dressup::category_count);

struct Section {
    const char* label;
    const char* button;  // on the chooser
    const char* screen;  // the section's screen class
};
inline constexpr Section sections[] = {{"section spa", "Spa.png", "makeover_section"},
                                       {"section makeup", "MakeUp.png", "makeup_section"},
                                       {"section dress-up", "DeressUp.png", "dressup_section"}};

// "spa tool soap", ... in table order.
const std::vector<std::string>& spa_labels();
const std::vector<std::string>& makeup_labels();
const std::vector<std::string>& dressup_labels();
// Every target: the sections, then the three groups above.
std::vector<std::string> all_targets();

}  // namespace tiara::soak
