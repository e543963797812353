// The --show-ads placeholders drawn on a software renderer: each label stays inside its strip or
// box, at full size and letterboxed.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "apps/window/placeholder_overlay.h"
#include "engine/backends/sdl/sdl_handles.h"
#include "engine/render/soft/placement.h"

namespace tiara::app {
namespace {

using sdl::RendererPtr;
using sdl::SurfacePtr;

using Slot = PlaceholderOverlay::Slot;

// The renderer draws straight into the surface's pixels, so a test can read back what was drawn.
// The surface is declared first because members are destroyed in reverse order: the renderer must
// go before the surface it draws on.
struct Output {
    SurfacePtr surface;
    RendererPtr renderer;
};

// Either SDL call may fail, which leaves `renderer` null; callers assert on it before drawing. The
// 32-bit ARGB format is the one `at` unpacks, so the two must change together.
Output white_output(int w, int h) {
    Output out;
    out.surface.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (out.surface) out.renderer.reset(SDL_CreateSoftwareRenderer(out.surface.get()));
    if (out.renderer) {
        SDL_SetRenderDrawColor(out.renderer.get(), 255, 255, 255, 255);
        SDL_RenderClear(out.renderer.get());
    }
    return out;
}

struct Rgb {
    int r, g, b;
};

// Reads one pixel without a bounds check. `pitch` counts bytes per row, so the row offset is added
// to a byte pointer before the cast, and only then does `x` count whole pixels. 0xFFC08040 gives r
// 192, g 128, b 64; alpha is dropped.
Rgb at(const SDL_Surface& s, int x, int y) {
    const Uint32 v = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch)[x];
    return {int((v >> 16) & 255), int((v >> 8) & 255), int(v & 255)};
}

// White must match exactly, so even a faint tint counts as drawn. Ink needs each channel below 60:
// a grey of 59 is ink, one of 60 is not.
bool is_white(Rgb c) { return c.r == 255 && c.g == 255 && c.b == 255; }
bool is_ink(Rgb c) { return c.r < 60 && c.g < 60 && c.b < 60; }

TEST(PlaceholderOverlay, LabelsStayInsideTheirStripOrBox) {
    struct Case {
        const char* name;
        Slot slot;
        const char* label;
    };
    const std::vector<Case> cases = {
        {"banner", Slot::banner_top, "BANNER AD (TOP)"},
        {"box", Slot::box_top, "BOX AD"},
        {"landscape box", Slot::box_left, "BOX AD"},
    };
    // The design at its own size, and letterboxed into a small wide output.
    const std::vector<SDL_Rect> outputs = {{0, 0, 768, 1024}, {0, 0, 600, 400}};
    for (const Case& c : cases)
        for (const SDL_Rect& size : outputs) {
            SCOPED_TRACE(std::string(c.name) + " on " + std::to_string(size.w) + "x" + std::to_string(size.h));
            const float w = static_cast<float>(size.w), h = static_cast<float>(size.h);
            // The smaller ratio keeps the whole design visible. For 600x400 it is min(0.78125,
            // 0.390625) = 0.390625, so the design becomes 300x400 and starts at x 150, y 0. At
            // 768x1024 the scale is 1 and there are no bars.
            const float scale = std::min(w / 768.0f, h / 1024.0f);
            Output out = white_output(size.w, size.h);
            ASSERT_TRUE(out.renderer) << SDL_GetError();
            const soft::OutputMapping mapping({768, 1024},
                                              Rect{(w - 768 * scale) / 2, (h - 1024 * scale) / 2, 768 * scale, 1024 * scale});
            PlaceholderOverlay overlay;
            overlay.show(c.slot, c.label, 0);
            overlay.draw(out.renderer.get(), mapping, 0, {size});
            // SDL may queue drawing commands; without the flush the pixels read below could still
            // be the old ones.
            SDL_RenderFlush(out.renderer.get());
            // The placeholder's fill (neither white nor ink) marks its rectangle; its outline of 4
            // design units lies just outside.
            const int outline = static_cast<int>(std::ceil(4 * scale)) + 1;
            const SDL_Surface& s = *out.surface;
            // The bounds start inside out, so if no fill pixel is found `left` stays greater than
            // `right` and the assertion after the scan stops the test.
            int left = s.w, right = -1, top = s.h, bottom = -1;
            for (int y = 0; y < s.h; ++y)
                for (int x = 0; x < s.w; ++x) {
                    const Rgb p = at(s, x, y);
                    if (is_white(p) || is_ink(p)) continue;
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
            ASSERT_LE(left, right) << "nothing drawn";
            // Ink within `outline` pixels of the fill is allowed, since the frame is dark too.
            // That is 5 pixels at full size and 3 letterboxed (4 * 0.390625 = 1.5625, rounded up
            // to 2, plus 1). Ink further out is a label that spilled over.
            int ink_outside = 0;
            for (int y = 0; y < s.h; ++y)
                for (int x = 0; x < s.w; ++x)
                    if (is_ink(at(s, x, y)) && (x < left - outline || x > right + outline || y < top - outline || y > bottom + outline))
                        ++ink_outside;
            EXPECT_EQ(ink_outside, 0);
        }
}

TEST(PlaceholderOverlay, TellsWhereItDrawsAndWhenThatChanges) {
    Output out = white_output(768, 1024);
    ASSERT_TRUE(out.renderer) << SDL_GetError();
    const soft::OutputMapping mapping({768, 1024}, Rect{0, 0, 768, 1024});
    PlaceholderOverlay overlay;
    EXPECT_TRUE(overlay.areas(mapping, 0).empty());
    unsigned changes = overlay.changes();
    // Stores the new count as it compares, so each call reports only what happened since the
    // previous one. The order of calls below therefore matters.
    auto changed = [&] {
        const bool moved = overlay.changes() != changes;
        changes = overlay.changes();
        return moved;
    };
    overlay.show(Slot::banner_bottom, "BANNER", 0);
    EXPECT_TRUE(changed());
    const std::vector<SDL_Rect> banner = overlay.areas(mapping, 0);
    ASSERT_EQ(banner.size(), 1u);
    // The strip sits on the design's lower edge: 1024 - 96 = 928.
    const SDL_Rect bottom_strip{0, 928, 768, 96};
    EXPECT_TRUE(SDL_RectEquals(&banner[0], &bottom_strip));
    // A page shows for its time, then draws nothing although nothing was called.
    overlay.show(Slot::page, "PAGE", 1);
    EXPECT_TRUE(changed());
    // Halfway through its time the page counts beside the banner. At exactly `page_seconds` after
    // its start it is already gone, leaving the banner. That expiry doesn't move the change
    // counter, so watching the counter alone would miss it.
    EXPECT_EQ(overlay.areas(mapping, 1 + PlaceholderOverlay::page_seconds / 2).size(), 2u);
    EXPECT_EQ(overlay.areas(mapping, 1 + PlaceholderOverlay::page_seconds).size(), 1u);
    EXPECT_FALSE(changed());
    overlay.hide_banners();
    EXPECT_TRUE(changed());
    overlay.hide_boxes();  // there are none
    EXPECT_FALSE(changed());
    EXPECT_TRUE(overlay.areas(mapping, 10).empty());

    // Drawn within a part of its area only, the rest of the output stays as it was.
    overlay.show(Slot::box_center, "BOX", 20);
    // Nothing was drawn earlier in this test, so the surface is still white, and any other colour
    // comes from this call. The clip ends at row 512, which the centred box crosses.
    overlay.draw(out.renderer.get(), mapping, 20, {SDL_Rect{0, 0, 768, 512}});
    SDL_RenderFlush(out.renderer.get());
    const SDL_Rect box = overlay.areas(mapping, 20).at(0);
    int changed_above = 0, changed_below = 0;
    for (int y = box.y; y < box.y + box.h; ++y)
        for (int x = box.x; x < box.x + box.w; ++x) (y < 512 ? changed_above : changed_below) += !is_white(at(*out.surface, x, y));
    EXPECT_GT(changed_above, 0);
    EXPECT_EQ(changed_below, 0);
}

TEST(PlaceholderOverlay, APageCoversTheBarsTooTheOthersKeepToTheDesign) {
    // A phone's shape: the design at half size between bars of 166 pixels above and below.
    Output out = white_output(384, 844);
    ASSERT_TRUE(out.renderer) << SDL_GetError();
    // The scale is 384 / 768 = 0.5, so the design is 512 high and (844 - 512) / 2 = 166 is left on
    // either side.
    const soft::OutputMapping mapping({768, 1024}, Rect{0, 166, 384, 512});
    const SDL_Rect whole{0, 0, 384, 844}, design{0, 166, 384, 512};
    struct Case {
        const char* name;
        Slot slot;
        bool bars_covered;
    };
    for (const Case& c : std::vector<Case>{{"a page", Slot::page, true}, {"a box", Slot::box_center, false},
                                           {"a banner", Slot::banner_top, false}}) {
        SCOPED_TRACE(c.name);
        PlaceholderOverlay overlay;
        overlay.show(c.slot, "AD", 0);
        const std::vector<SDL_Rect> areas = overlay.areas(mapping, 0);
        ASSERT_EQ(areas.size(), 1u);
        SDL_Rect within{0, 0, 0, 0};
        // A page may reach past the output but must cover it, so its overlap with the output has
        // to equal the output. For the others the overlap with the design has to equal the area
        // itself, which means no part sticks out.
        ASSERT_TRUE(SDL_IntersectRect(&areas[0], c.bars_covered ? &whole : &design, &within));
        EXPECT_TRUE(SDL_RectEquals(&within, c.bars_covered ? &whole : &areas[0]));
        // The cases share one output, so the previous placeholder is wiped first.
        SDL_SetRenderDrawColor(out.renderer.get(), 255, 255, 255, 255);
        SDL_RenderClear(out.renderer.get());
        overlay.draw(out.renderer.get(), mapping, 0, {whole});
        SDL_RenderFlush(out.renderer.get());
        // Row 20 lies in the upper bar (rows 0 to 165) and row 830 in the lower one (678 to 843).
        // The draw was allowed the whole output, so white here means the placeholder itself
        // stopped at the design.
        EXPECT_EQ(!is_white(at(*out.surface, 192, 20)), c.bars_covered);
        EXPECT_EQ(!is_white(at(*out.surface, 192, 830)), c.bars_covered);
    }
}

}  // namespace
}  // namespace tiara::app
