// Every screen as built, pinned once: its scene dump (the order its nodes draw in, and each one's
// image, place, scale, rotation, opacity, visibility, z and box) after its first frame, compared
// with the golden dump in tests/game/screen_dumps/; the exit pop-up's own nodes likewise, over the
// spa. A change to a screen's build shows here as a
// changed line; when the change is meant, tools/update_screen_dumps.sh writes the dumps anew.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "engine/input/key_code.h"
#include "engine/scene/scene_dump.h"
#include "game/dressup_section.h"
#include "game/exit_pop_up_ad_view.h"
#include "game/hello_world.h"
#include "game/level_screen.h"
#include "game/lodingscreen.h"
#include "game/makeover_section.h"
#include "game/makeup_section.h"
#include "tests/support/game_test.h"

namespace {

class ScreenDumpsTest : public GameTest {};

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The first line where two dumps differ, numbered from 1, with both versions.
std::string first_difference(const std::string& golden, const std::string& dump) {
    std::istringstream a(golden), b(dump);
    std::string line_a, line_b;
    for (int n = 1;; ++n) {
        const bool more_a = static_cast<bool>(std::getline(a, line_a));
        const bool more_b = static_cast<bool>(std::getline(b, line_b));
        if (!more_a && !more_b) return "none";
        if (!more_a || !more_b || line_a != line_b)
            return "line " + std::to_string(n) + "\n  golden: " + (more_a ? line_a : "(end)") +
                   "\n  now:    " + (more_b ? line_b : "(end)");
    }
}

TEST_F(ScreenDumpsTest, EveryScreenIsBuiltAsItsGoldenDumpSays) {
    // Each opens its screen and returns the node whose tree is dumped.
    const struct {
        const char* name;
        std::function<const tiara::Node*()> open;
    } screens[] = {
        {"loading", [this] { return open_screen<lodingscreen>(); }},
        {"title", [this] { return open_screen<HelloWorld>(); }},
        {"hub", [this] { return open_screen<level_screen>(); }},
        {"spa", [this] { return open_screen<makeover_section>(); }},
        {"makeup", [this] { return open_screen<makeup_section>(); }},
        {"dressup", [this] { return open_screen<dressup_section>(); }},
        {"exit_pop_up",
         [this]() -> const tiara::Node* {
             const makeover_section* spa = open_screen<makeover_section>();
             driver().key_release(tiara::KeyCode::back);
             driver().step(1);
             for (const tiara::Node* child : spa->children_in_order())
                 if (dynamic_cast<const Exit_PopUp_Ad_View*>(child)) return child;
             return nullptr;
         }},
    };
    const bool update = std::getenv("TIARA_UPDATE_DUMPS") != nullptr;
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.name);
        const tiara::Node* shown = screen.open();
        ASSERT_NE(shown, nullptr);
        const std::string dump = tiara::dump_tree(*shown);
        const std::string path = std::string(SCREEN_DUMP_DIR) + "/" + screen.name + ".txt";
        if (update) {
            std::ofstream(path, std::ios::binary) << dump;
            continue;
        }
        const std::string golden = read_file(path);
        ASSERT_FALSE(golden.empty()) << "no golden dump " << path << "; tools/update_screen_dumps.sh writes it";
        EXPECT_TRUE(dump == golden) << "the build differs from " << path << " at "
                                    << first_difference(golden, dump)
                                    << "\n(if the change is meant, tools/update_screen_dumps.sh writes the dumps anew)";
    }
}

}  // namespace
