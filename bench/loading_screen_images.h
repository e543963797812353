// The PNG files the loading screen names in its first frame: what start-up must decode, timed
// alone against the first frame.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "engine/backends/headless/headless_driver.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/native_start.h"

namespace tiara::bench {

inline void collect_images(const Node& node, std::set<std::string>& names) {
    if (node.image_name() != "-") names.insert(node.image_name());
    for (const Node* child : node.children_in_order()) collect_images(*child, names);
}

// Launches the game in `driver`; a game that does not launch ends the benchmark, saying why.
inline void start_or_exit(HeadlessDriver& driver) {
    if (const Result<void> started = driver.start(); !started) {
        std::fprintf(stderr, "bench: %s\n", started.error().message().c_str());
        std::exit(1);
    }
}

inline std::set<std::string> loading_screen_images() {
    HeadlessDriver driver({tiara_native_start, TIARA_ASSET_DIR, {768, 1024}});
    start_or_exit(driver);
    driver.step(1);
    std::set<std::string> names;
    collect_images(*driver.scene(), names);
    return names;
}

}  // namespace tiara::bench
