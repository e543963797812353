// A screenshot as every build writes it (FrameCapture: the software renderer, no SDL) against
// SDL's own drawing of the same frame (SdlRenderer through SDL's software renderer), on every
// screen of the game: they agree but where each samples the edges of turned and scaled images
// its own way, a pixel off.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>

#include "apps/script/script.h"
#include "apps/script/script_runner.h"
#include "engine/backends/headless/frame_capture.h"
#include "engine/backends/sdl/sdl_handles.h"
#include "engine/backends/sdl/sdl_renderer.h"
#include "game/native_start.h"

namespace tiara::sdl {
namespace {

// A pixel of the shot differs where no pixel of SDL's picture at it or beside it comes within
// this of it in every channel; a shot may have this share of such pixels (a 64 x 64 image missing
// is more).
constexpr int channel_tolerance = 24;
constexpr double most_differing = 0.005;

TEST(Screenshots, ShowWhatSdlDrawsOfTheSameFrame) {
    const Result<app::Script> script = app::Script::load(TIARA_SCREENS_SCRIPT);
    ASSERT_TRUE(script.ok()) << script.error().message();
    std::ostringstream log;
    app::ScriptRunner runner({tiara_native_start, TIARA_ASSET_DIR, {768, 1024}}, log);
    FrameCapture capture;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 768, 1024, 32, SDL_PIXELFORMAT_ARGB8888));
    RendererPtr software(SDL_CreateSoftwareRenderer(surface.get()));
    SdlRenderer through_sdl(software.get());
    int shots = 0;
    runner.set_shot_handler([&](const std::string& name) -> Result<void> {
        SCOPED_TRACE(name);
        Director& director = runner.driver().director();
        capture.render(director);
        through_sdl.invalidate();
        through_sdl.draw_scene(director, {0, 0, 768, 1024});
        SDL_RenderFlush(software.get());
        EXPECT_FALSE(through_sdl.composited());
        // A pixel of the shot matches where SDL's picture has its colour at it or next to it.
        const auto sdl_at = [&](int x, int y) {
            const Uint32 p = static_cast<const Uint32*>(surface->pixels)[y * 768 + x];
            return Color{Uint8(p >> 16), Uint8(p >> 8), Uint8(p), 255};
        };
        const auto close = [](Color a, Color b) {
            return std::abs(a.r - b.r) <= channel_tolerance && std::abs(a.g - b.g) <= channel_tolerance &&
                   std::abs(a.b - b.b) <= channel_tolerance;
        };
        int differing = 0;
        for (int y = 0; y < 1024; ++y)
            for (int x = 0; x < 768; ++x) {
                bool matched = false;
                for (int ny = std::max(0, y - 1); ny <= std::min(1023, y + 1) && !matched; ++ny)
                    for (int nx = std::max(0, x - 1); nx <= std::min(767, x + 1) && !matched; ++nx)
                        matched = close(capture.pixel(x, y), sdl_at(nx, ny));
                differing += !matched;
            }
        EXPECT_LE(differing, most_differing * 768 * 1024) << differing << " pixels differ";
        ++shots;
        return {};
    });
    ASSERT_TRUE(runner.run(*script)) << log.str();
    EXPECT_EQ(shots, 12);
}

}  // namespace
}  // namespace tiara::sdl
