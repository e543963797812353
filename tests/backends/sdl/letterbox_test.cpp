// The letterbox's bars: each screen's world continued past the design area. The backdrop and
// the four edge pictures here are samples of one function of design coordinates, so every output
// pixel, in the design area, in a bar or past a picture's reach, must show that function at its
// centre: any seam, misplaced or flipped picture shows as a pixel off. Then the flat colour where
// a picture is missing or corrupt, veils, and bars drawn only when what they show changes.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/soft/letterbox.h"
#include "engine/backends/sdl/sdl_handles.h"
#include "engine/backends/sdl/sdl_renderer.h"
#include "engine/runtime/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/textures/asset_source.h"
#include "engine/textures/png_codec.h"
#include "tests/support/design_scene.h"

namespace tiara::sdl {
namespace {

constexpr soft::Tint lilac{0xE4, 0xD3, 0xF5, 0xFF};
constexpr int reach_up = 400, reach_down = 200, reach_side = 544;

// The world: green rises by one for every two units up, blue for every two units right, both
// wrapping round, over the whole area the pictures reach (x -544 .. 1312, y -200 .. 1424).
Uint32 world(double x, double y) {
    const auto level = [](double v) { return static_cast<Uint32>(std::lround(v / 2) & 0xFF); };
    return 0xFF400000u | level(y + reach_down) << 8 | level(x + reach_side);
}

// A w x h PNG whose pixel (x, y) is colour(x, y).
Bytes png(int w, int h, const std::function<Uint32(int, int)>& colour) {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pixels.push_back(colour(x, y));
    return *encode_png({pixels.data(), w, h, w});
}

// A w x h PNG showing the world's design rectangle whose top-left corner is (x0, y1).
Bytes picture(int w, int h, double x0, double y1) {
    return png(w, h, [=](int px, int py) { return world(x0 + px + 0.5, y1 - py - 0.5); });
}

Bytes one_colour(int w, int h, Uint32 argb) {
    return png(w, h, [=](int, int) { return argb; });
}

const soft::EdgeArt art{"top.png", "bottom.png", "left.png", "right.png"};

int channel(Uint32 pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xFF); }
// How far apart two wrapping levels are.
int apart(Uint32 a, Uint32 b, int shift) {
    const int d = std::abs(channel(a, shift) - channel(b, shift));
    return std::min(d, 256 - d);
}

// An output of its own size, drawn composited onto its pixels or through SDL's software renderer.
struct Output {
    Output(int w, int h, bool composited) : composited(composited) {
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
        sdl.reset(SDL_CreateSoftwareRenderer(surface.get()));
        renderer = std::make_unique<SdlRenderer>(sdl.get(), lilac);
    }
    // The design area fitted as the window does (show-all).
    void draw() {
        const Rect vp = View::show_all_viewport({768, 1024}, {float(surface->w), float(surface->h)});
        renderer->draw_scene(Director::instance(), {vp.x, vp.y, vp.width, vp.height}, composited ? surface.get() : nullptr);
        SDL_RenderFlush(sdl.get());
    }
    Uint32 at(int x, int y) const { return static_cast<const Uint32*>(surface->pixels)[y * surface->w + x]; }
    // The design point at the centre of output pixel (x, y).
    Vec2 design(int x, int y) const {
        const Rect vp = View::show_all_viewport({768, 1024}, {float(surface->w), float(surface->h)});
        const double scale = vp.width / 768;
        return {float((x + 0.5 - vp.x) / scale), float(1024 - (y + 0.5 - vp.y) / scale)};
    }
    bool composited;
    SurfacePtr surface;
    RendererPtr sdl;
    std::unique_ptr<SdlRenderer> renderer;
};

class LetterboxTest : public ::testing::Test {
protected:
    void SetUp() override {
        assets_.put("backdrop.png", picture(768, 1024, 0, 1024));
        assets_.put("top.png", picture(768, reach_up, 0, 1024 + reach_up));
        assets_.put("bottom.png", picture(768, reach_down, 0, 0));
        assets_.put("left.png", picture(reach_side, 1024, -reach_side, 1024));
        assets_.put("right.png", picture(reach_side, 1024, 768, 1024));
        scene_ = start_design_scene(assets_);
        add("backdrop.png");
    }
    void TearDown() override { Director::destroy_current(); }

    Sprite* add(const std::string& image) {
        auto s = Sprite::create(image);
        s->set_position({384, 512});
        return scene_->add_child(std::move(s));
    }

    MemoryAssetSource assets_;
    Scene* scene_ = nullptr;
};

TEST_F(LetterboxTest, EveryPixelShowsTheWorldGoingOnWithoutASeam) {
    struct Case {
        const char* name;
        int w, h;
    };
    // Tall and wide, scaled down, by a whole factor and by a fraction, and past the pictures'
    // reach (their outermost row or column then goes on).
    const std::vector<Case> cases = {
        {"a phone, scale 0.5", 384, 844}, {"tall at scale 1", 768, 1624}, {"tall at 1.5, past the reach", 1152, 2900},
        {"wide at 0.75", 1366, 768},      {"wide at 1, past the reach", 2000, 1024},
    };
    for (const Case& c : cases) {
        for (const bool composited : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (composited ? ", composited" : ", through SDL"));
            Output out(c.w, c.h, composited);
            out.renderer->show_edges(art);
            out.draw();
            int wrong = 0;
            for (int y = 0; y < c.h; ++y)
                for (int x = 0; x < c.w; ++x) {
                    const Vec2 p = out.design(x, y);
                    // Past the pictures the outermost row or column goes on.
                    const Uint32 want = world(std::clamp(double(p.x), -reach_side + 0.5, 768.0 + reach_side - 0.5),
                                              std::clamp(double(p.y), -reach_down + 0.5, 1024.0 + reach_up - 0.5));
                    const Uint32 got = out.at(x, y);
                    if (apart(got, want, 8) > 1 || apart(got, want, 0) > 1 || channel(got, 16) != 0x40) {
                        if (++wrong <= 3) ADD_FAILURE() << "output pixel (" << x << ", " << y << ") design (" << p.x << ", " << p.y
                                                        << "): " << std::hex << got << " not " << want;
                    }
                }
            EXPECT_EQ(wrong, 0);
        }
    }
}

TEST_F(LetterboxTest, AMissingOrCorruptPictureLeavesItsBarFlatAndIsReportedOnce) {
    const Bytes good = picture(768, reach_down, 0, 0);
    assets_.put("cut.png", Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2)));
    assets_.put("not_png.png", std::string("hello"));
    struct Case {
        const char* name;
        std::string bottom;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"missing", "nowhere.png", "'nowhere.png': does not exist; painting the bar flat"},
        {"cut short", "cut.png", "'cut.png': cannot decode"},
        {"not a PNG", "not_png.png", "'not_png.png': cannot decode"},
    };
    for (const Case& c : cases) {
        for (const bool composited : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (composited ? ", composited" : ", through SDL"));
            Output out(384, 844, composited);  // bars of 166 pixels above and below
            out.renderer->show_edges({"top.png", c.bottom, "", ""});
            ::testing::internal::CaptureStderr();
            out.draw();
            out.renderer->invalidate();
            out.draw();
            const std::string log = ::testing::internal::GetCapturedStderr();
            if (composited) {
                EXPECT_NE(log.find(c.says), std::string::npos) << log;
                EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
            }
            const Uint32 flat = 0xFF000000u | Uint32{lilac.r} << 16 | Uint32{lilac.g} << 8 | lilac.b;
            for (const int y : {843, 700, 679})
                for (const int x : {0, 200, 383}) EXPECT_EQ(out.at(x, y), flat) << x << ", " << y;
            // The top picture still shows.
            EXPECT_NE(out.at(200, 100), flat);
        }
    }
}

TEST_F(LetterboxTest, ALayerOfOneColourOverTheWholeDesignDimsTheBarsToo) {
    assets_.put("veil.png", one_colour(768, 1024, 0x80000000u));
    assets_.put("almost.png", png(768, 1024, [](int x, int y) { return x == 5 && y == 5 ? 0x81000000u : 0x80000000u; }));
    struct Case {
        const char* name;
        const char* image;
        float scale;
        bool dims;
    };
    const std::vector<Case> cases = {
        {"a veil", "veil.png", 1, true},
        {"one pixel of another alpha", "almost.png", 1, false},
        {"not over the whole design", "veil.png", 0.95f, false},
    };
    for (const Case& c : cases) {
        for (const bool composited : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (composited ? ", composited" : ", through SDL"));
            Sprite* veil = add(c.image);
            veil->set_scale(c.scale);
            Output out(384, 844, composited);
            out.renderer->show_edges(art);
            out.draw();
            // Half dimmed, the red channel of every pixel is halved.
            EXPECT_NEAR(channel(out.at(100, 50), 16), c.dims ? 0x20 : 0x40, 1);
            EXPECT_NEAR(channel(out.at(100, 800), 16), c.dims ? 0x20 : 0x40, 1);
            veil->set_visible(false);
        }
    }
}

TEST_F(LetterboxTest, OntoKeptPixelsTheBarsAreDrawnOnlyWhenWhatTheyShowChanges) {
    assets_.put("spot.png", one_colour(40, 40, 0xFFFF0000u));
    assets_.put("veil.png", one_colour(768, 1024, 0x80000000u));
    Sprite* spot = add("spot.png");
    Output out(384, 844, true);
    const std::int64_t bars = 2 * 384 * 166;
    out.renderer->show_edges(art);
    out.draw();
    EXPECT_EQ(out.renderer->stats().bar_pixels, bars) << "the first frame";
    struct Step {
        const char* name;
        std::function<void()> change;
        std::int64_t bar_pixels;
    };
    const std::vector<Step> steps = {
        {"a sprite moves", [&] { spot->set_position({100, 100}); }, 0},
        {"nothing changes", [] {}, 0},
        {"another screen's art", [&] { out.renderer->show_edges({"bottom.png", "top.png", "", ""}); }, bars},
        {"the same art again", [&] { out.renderer->show_edges({"bottom.png", "top.png", "", ""}); }, 0},
        {"a veil comes", [&] { add("veil.png"); }, bars},
        {"the veil stays, the sprite moves", [&] { spot->set_position({200, 300}); }, 0},
        {"the output is drawn over", [&] { out.renderer->invalidate(); }, bars},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.change();
        out.draw();
        EXPECT_EQ(out.renderer->stats().bar_pixels, s.bar_pixels);
        if (s.bar_pixels == 0) {
            for (const SDL_Rect& r : out.renderer->damage()) EXPECT_TRUE(r.y >= 166 && r.y + r.h <= 844 - 166) << r.y << " " << r.h;
        }
    }
}

}  // namespace
}  // namespace tiara::sdl
