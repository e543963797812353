#include "soak/target_watch.h"

#include <functional>
#include <utility>

#include "engine/backends/headless/headless_driver.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/makeover_section.h"
#include "game/numbered.h"
#include "soak/targets.h"

namespace tiara::soak {
namespace {

// The label of each image that shows a category's look or worn item: a makeup category's face
// images and a dress-up category's worn images, items 1 to 10.
const std::map<std::string, std::string>& labels_by_image() {
    static const std::map<std::string, std::string> all = [] {
        std::map<std::string, std::string> out;
        const auto add = [&](const std::string& label, const char* pattern, int items) {
            for (int n = 1; n <= items; ++n) out[numbered(pattern, n)] = label;
        };
        for (std::size_t c = 0; c < makeup::category_count; ++c)
            add(makeup_labels()[c], makeup::categories[c].face_image, makeup::items_per_category);
        for (std::size_t c = 0; c < dressup::category_count; ++c)
            add(dressup_labels()[c], dressup::categories[c].worn_pattern, dressup::items_per_category);
        return out;
    }();
    return all;
}

// What each category shows on screen now, by label.
void collect_worn(const Node& node, std::map<std::string, std::string>& worn) {
    if (!node.visible()) return;
    const auto found = labels_by_image().find(node.image_name());
    if (found != labels_by_image().end()) worn[found->second] = node.image_name();
    for (const Node* child : node.children_in_order()) collect_worn(*child, worn);
}

}  // namespace

void TargetWatch::new_life() {
    screen_.clear();
    in_hand_ = {};
    worn_.clear();
}

void TargetWatch::look(const HeadlessDriver& driver) {
    const std::string screen = driver.screen() ? driver.screen()->class_name() : std::string();
    const bool came = screen != screen_;
    screen_ = screen;
    if (came) {
        in_hand_ = {};
        worn_.clear();
        for (const Section& s : sections)
            if (screen == s.screen) ++reached_[s.label];
    }

    if (const auto* spa = driver.screen_as<makeover_section>()) {
        for (std::size_t t = 0; t < makeover::kToolCount; ++t) {
            const int active = spa->*makeover::tool_row(makeover::kAllTools[t]).active;
            if (active == 1 && in_hand_[t] != 1) ++reached_[spa_labels()[t]];
            in_hand_[t] = active;
        }
    }

    std::map<std::string, std::string> worn;
    if (const Scene* scene = driver.scene()) collect_worn(*scene, worn);
    // A look or an item that changed or came into view counts; what the screen came with does not.
    for (const auto& [label, image] : worn) {
        const auto before = worn_.find(label);
        if (!came && (before == worn_.end() || before->second != image)) ++reached_[label];
    }
    worn_ = std::move(worn);
}

}  // namespace tiara::soak
