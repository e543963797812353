// Every screen of the game has its world in the bars: the table names four edge pictures for it,
// which are committed, top and bottom as wide as the design, left and right as tall.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/window/screen_edges.h"
#include "engine/textures/asset_source.h"
#include "engine/textures/png_header.h"
#include "game/dressup_section.h"
#include "game/hello_world.h"
#include "game/level_screen.h"
#include "game/lodingscreen.h"
#include "game/makeover_section.h"
#include "game/makeup_section.h"
#include "tests/support/game_test.h"

namespace {

class ScreenEdgesTest : public GameTest {
protected:
    // The class the engine knows screen T by, once it runs.
    template <class T>
    std::string name_of() {
        return open_screen<T>()->class_name();
    }
};

TEST_F(ScreenEdgesTest, EveryScreenHasFourEdgePicturesOfTheDesignsSides) {
    const std::vector<std::string> screens = {name_of<lodingscreen>(),     name_of<HelloWorld>(),
                                              name_of<level_screen>(),     name_of<makeover_section>(),
                                              name_of<makeup_section>(),   name_of<dressup_section>()};
    tiara::FolderAssetSource assets(TIARA_ASSET_DIR);
    const tiara::AssetSource& files = assets;
    for (const std::string& screen : screens) {
        SCOPED_TRACE(screen);
        const tiara::soft::EdgeArt art = tiara::app::edges_of(screen);
        struct Side {
            const std::string& name;
            bool across;  // spans the design's width
        };
        for (const Side& side : {Side{art.top, true}, Side{art.bottom, true}, Side{art.left, false}, Side{art.right, false}}) {
            SCOPED_TRACE(side.name);
            const tiara::Result<tiara::Bytes> head = files.read(side.name, tiara::png_header_bytes);
            ASSERT_TRUE(head) << head.error().message();
            const std::optional<tiara::PixelSize> size = tiara::read_png_size(*head);
            ASSERT_TRUE(size);
            if (side.across) EXPECT_EQ(size->width, 768);
            else EXPECT_EQ(size->height, 1024);
        }
    }
    EXPECT_EQ(tiara::app::edges_of("no_such_screen"), tiara::soft::EdgeArt{});
}

}  // namespace
