#include "apps/window/screen_edges.h"

namespace tiara::app {
namespace {

struct Row {
    const char* screen;
    const char* world;
};

// The spa and the makeup table stand in the same tiled room.
constexpr Row rows[] = {
    {"lodingscreen", "loading"},       {"HelloWorld", "title"}, {"level_screen", "chooser"},
    {"makeover_section", "spa"},       {"makeup_section", "spa"}, {"dressup_section", "dressup"},
};

}  // namespace

soft::EdgeArt edges_of(const std::string& screen) {
    for (const Row& row : rows) {
        if (screen != row.screen) continue;
        const std::string stem = std::string("Edge_") + row.world + "_";
        return {stem + "top.png", stem + "bottom.png", stem + "left.png", stem + "right.png"};
    }
    return {};
}

}  // namespace tiara::app
