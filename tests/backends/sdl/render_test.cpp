// The SDL renderer on synthetic scenes: where images land after trimming, scaling, mirroring,
// rotation and partial draws; opacity; placeholders for missing and corrupt files; culling.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/backends/headless/frame_capture.h"
#include "engine/backends/sdl/sdl_handles.h"
#include "engine/backends/sdl/sdl_renderer.h"
#include "engine/runtime/director.h"
#include "engine/render/render_target.h"
#include "engine/scene/progress_bar.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/textures/asset_source.h"
#include "tests/support/design_scene.h"

namespace tiara::sdl {
namespace {

constexpr Color red{255, 0, 0, 255}, blue{0, 0, 255, 255}, black{0, 0, 0, 255};
// The window's renderer's flat bars in the tests.
constexpr soft::Tint lilac{0xE4, 0xD3, 0xF5, 0xFF};
constexpr Color bars{lilac.r, lilac.g, lilac.b, lilac.a};

// `image` as PNG bytes, in its own pixel format (an image without alpha stays one).
Bytes png_file(SDL_Surface& image) {
    Bytes buffer(static_cast<std::size_t>(image.w * image.h * 4 + 4096));
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    IMG_SavePNG_RW(&image, rw, 0);
    buffer.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    return buffer;
}

// A w x h PNG, transparent except the rectangle (x, y, rw, rh) (origin top left) in `fill`.
Bytes png(int w, int h, SDL_Rect rect, Color fill) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    SDL_FillRect(s.get(), &rect, SDL_MapRGBA(s->format, fill.r, fill.g, fill.b, fill.a));
    return png_file(*s);
}

bool same(Color a, Color b, int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // 100 x 100 with a red 20 x 10 block whose top-left corner is at (10, 20): most of the
        // image is a transparent border that trimming removes.
        assets_.put("block.png", png(100, 100, {10, 20, 20, 10}, red));
        assets_.put("full.png", png(100, 100, {0, 0, 100, 100}, blue));
        scene_ = start_design_scene(assets_);
    }
    void TearDown() override { Director::destroy_current(); }

    Sprite* add(const std::string& image, Vec2 at) {
        auto s = Sprite::create(image);
        s->set_position(at);
        return scene_->add_child(std::move(s));
    }
    // Output pixel of design point (x, y) on a 768 x 1024 capture.
    Color at(float x, float y) { return capture_.pixel(static_cast<int>(x), static_cast<int>(1024 - y)); }
    void render() { capture_.render(Director::instance()); }

    MemoryAssetSource assets_;
    Scene* scene_ = nullptr;
    FrameCapture capture_;
};

TEST_F(RenderTest, TrimmedImageLandsWhereTheFullImageWouldUnderEachTransform) {
    // The sprite's centre is at (400, 500); its image's block spans x 10..30 and y 20..30 from
    // the image's top-left corner, i.e. design offsets (-40..-20, 20..30) from the centre; the
    // points inside lie near the block's corners, so that a misplaced part of it shows.
    struct Case {
        const char* name;
        float sx, sy, rotation;
        bool flip;
        Vec2 inside, outside;  // offsets from the centre
    };
    const std::vector<Case> cases = {
        {"plain", 1, 1, 0, false, {-38, 28}, {30, 25}},
        {"mirrored", 1, 1, 0, true, {38, 28}, {-30, 25}},
        {"separate scales", 2, 0.5f, 0, false, {-60, 12}, {-30, 25}},
        {"rotated 90 clockwise", 1, 1, 90, false, {25, 30}, {-30, 25}},
        {"upside down", 1, -1, 0, false, {-30, -25}, {-30, 25}},
    };
    Sprite* s = add("block.png", {400, 500});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s->set_scale(c.sx, c.sy);
        s->set_rotation(c.rotation);
        s->set_flipped_x(c.flip);
        render();
        EXPECT_TRUE(same(at(400 + c.inside.x, 500 + c.inside.y), red));
        EXPECT_TRUE(same(at(400 + c.outside.x, 500 + c.outside.y), black));
    }
}

TEST_F(RenderTest, ImagesWithRunsDrawEveryPixelOnceWhicheverWayTheyAreDrawn) {
    // 200 x 60: an opaque red run, a transparent gap, a blue run at half alpha. Copied at its
    // own size, or sampled scaled, mirrored or faded, in two frames running: no pixel left out,
    // none blended twice.
    SurfacePtr image(SDL_CreateRGBSurfaceWithFormat(0, 200, 60, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(image.get(), nullptr, SDL_MapRGBA(image->format, 0, 0, 0, 0));
    const SDL_Rect red_run{0, 0, 40, 60}, blue_run{100, 0, 60, 60};
    SDL_FillRect(image.get(), &red_run, SDL_MapRGBA(image->format, 255, 0, 0, 255));
    SDL_FillRect(image.get(), &blue_run, SDL_MapRGBA(image->format, 0, 0, 255, 128));
    assets_.put("runs.png", png_file(*image));

    struct Case {
        const char* name;
        float scale;
        bool mirrored;
        std::uint8_t opacity;
    };
    Sprite* s = add("runs.png", {400, 500});
    for (const Case& c : {Case{"own size", 1, false, 255}, Case{"scaled", 2, false, 255},
                          Case{"mirrored", 2, true, 255}, Case{"faded", 1.5f, false, 254}}) {
        s->set_scale(c.scale);
        s->set_flipped_x(c.mirrored);
        s->set_opacity(c.opacity);
        for (int frame = 1; frame <= 2; ++frame) {
            SCOPED_TRACE(std::string(c.name) + ", frame " + std::to_string(frame));
            render();
            // Centred at (400, 500): red, gap and blue runs 40, 60 and 60 image pixels wide from
            // the left edge; mirrored, blue, gap and red from 40 image pixels in.
            const float k = c.scale, left = 400 - 100 * k;
            const float red_x = left + (c.mirrored ? 180 : 20) * k, gap_x = left + (c.mirrored ? 130 : 70) * k,
                        blue_x = left + (c.mirrored ? 70 : 130) * k;
            for (float y = std::floor(500 - 30 * k) + 1; y < 500 + 30 * k; ++y) {
                SCOPED_TRACE(y);
                ASSERT_TRUE(same(at(red_x, y), red));
                ASSERT_TRUE(same(at(gap_x, y), black));
                const Color half = at(blue_x, y);
                ASSERT_NEAR(half.b, 128, 3);
                ASSERT_EQ(half.r, 0);
            }
        }
    }
}

TEST_F(RenderTest, ImagesWithoutAlphaDrawAlikeBeforeAndAfterTheirConversion) {
    // A 24-bit image, red on its left half and blue on its right, at its own size and scaled, in
    // three frames running.
    SurfacePtr image(SDL_CreateRGBSurfaceWithFormat(0, 100, 50, 24, SDL_PIXELFORMAT_RGB24));
    const SDL_Rect left{0, 0, 50, 50}, right{50, 0, 50, 50};
    SDL_FillRect(image.get(), &left, SDL_MapRGB(image->format, 255, 0, 0));
    SDL_FillRect(image.get(), &right, SDL_MapRGB(image->format, 0, 0, 255));
    const Bytes bytes = png_file(*image);
    for (const float scale : {1.0f, 1.5f}) {
        const std::string name = "rgb" + std::to_string(scale) + ".png";
        assets_.put(name, bytes);
        Sprite* s = add(name, {400, 500});
        s->set_scale(scale);
        for (int frame = 1; frame <= 3; ++frame) {
            SCOPED_TRACE("scale " + std::to_string(scale) + ", frame " + std::to_string(frame));
            render();
            EXPECT_TRUE(same(at(400 - 40 * scale, 500), red));
            EXPECT_TRUE(same(at(400 + 40 * scale, 500), blue));
            EXPECT_TRUE(same(at(400 + 60 * scale, 500), black));
        }
        s->set_visible(false);
    }
}

TEST_F(RenderTest, OpacityBlendsOnlyTheNodeItself) {
    Sprite* parent = add("full.png", {200, 200});
    auto child = Sprite::create("full.png");
    child->set_position({150, 50});  // child space: the parent's content origin is its bottom left
    parent->add_child(std::move(child));
    parent->set_opacity(128);
    render();
    const Color half = at(200, 200);
    EXPECT_NEAR(half.b, 128, 3);
    EXPECT_TRUE(same(at(300, 200), blue));  // the child, over the parent's right half
}

TEST_F(RenderTest, ProgressBarDrawsOnlyItsRevealedPart) {
    auto bar = ProgressBar::create(Sprite::create("full.png"));
    bar->set_midpoint({0, 0});
    bar->set_bar_change_rate({0, 1});
    bar->set_percentage(50);
    bar->set_position({400, 500});
    scene_->add_child(std::move(bar));
    render();
    EXPECT_TRUE(same(at(400, 480), blue));
    EXPECT_TRUE(same(at(400, 520), black));
}

TEST_F(RenderTest, MissingAndCorruptImagesDrawTheChecker) {
    Bytes corrupt = png(100, 100, {0, 0, 100, 100}, blue);
    corrupt.resize(60);  // the header survives, so the size is known, but the pixels do not
    assets_.put("corrupt.png", corrupt);
    for (const char* name : {"missing.png", "corrupt.png"}) {
        SCOPED_TRACE(name);
        Sprite* s = add(name, {400, 500});
        render();
        render();  // a second frame reuses the failed decode
        // A magenta and black checker: both colours appear across the image.
        bool magenta = false, dark = false;
        for (float dx = -20; dx <= 20; dx += 2) {
            const Color c = at(400 + dx, 500);
            magenta |= same(c, {255, 0, 255, 255});
            dark |= same(c, black);
        }
        EXPECT_TRUE(magenta && dark);
        s->set_visible(false);
    }
}

TEST_F(RenderTest, ABudgetTooSmallForTheScreenStillShowsIt) {
    Director::instance().textures().set_budget(1);
    add("block.png", {400, 500});
    add("full.png", {200, 200});
    for (int frame = 1; frame <= 3; ++frame) {
        SCOPED_TRACE(frame);
        render();
        EXPECT_TRUE(same(at(400 - 38, 500 + 28), red));
        EXPECT_TRUE(same(at(200, 200), blue));
    }
}

// A photo: the frame as PNG bytes, which decode to the 768 x 1024 frame and are the very bytes a
// screenshot file gets.
TEST_F(RenderTest, PngBytesDecodeToTheFrameAsAScreenshotFileHasIt) {
    add("full.png", {200, 200});
    const Result<Bytes> png = capture_.png(Director::instance());
    ASSERT_TRUE(png.ok()) << png.error().message();
    const Bytes& bytes = *png;
    SurfacePtr decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    ASSERT_TRUE(decoded) << IMG_GetError();
    EXPECT_EQ(decoded->w, 768);
    EXPECT_EQ(decoded->h, 1024);
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + (1024 - 200) * rgba->pitch;
    EXPECT_TRUE(same({row[200 * 4], row[200 * 4 + 1], row[200 * 4 + 2], 255}, blue));
    EXPECT_TRUE(same({row[400 * 4], row[400 * 4 + 1], row[400 * 4 + 2], 255}, black));
}

// Draws the scene onto a width x height surface (the design fitted show-all) either way the
// window's renderer can: composited onto the surface's pixels by the software renderer, or
// through SDL's software renderer; each draw checks that it went the way asked.
class BothWays {
public:
    explicit BothWays(int width = 768, int height = 1024)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
          sdl_(SDL_CreateSoftwareRenderer(surface_.get())), renderer_(sdl_.get(), lilac) {}
    void draw(bool composited) {
        renderer_.invalidate();
        const Rect fit = View::show_all_viewport({768, 1024}, {float(surface_->w), float(surface_->h)});
        renderer_.draw_scene(Director::instance(), {fit.x, fit.y, fit.width, fit.height},
                             composited ? surface_.get() : nullptr);
        SDL_RenderFlush(sdl_.get());
        EXPECT_EQ(renderer_.composited(), composited);
    }
    // At output pixel (x, y).
    Color at(int x, int y) const {
        Color c;
        const Uint32 v = static_cast<const Uint32*>(surface_->pixels)[y * surface_->w + x];
        SDL_GetRGBA(v, surface_->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
    // At design point p of a 768 x 1024 output.
    Color pixel(Vec2 p) const { return at(int(p.x), 1024 - int(p.y)); }
    const SdlRenderer& renderer() const { return renderer_; }
    std::vector<Uint32> pixels() const {
        const auto* p = static_cast<const Uint32*>(surface_->pixels);
        return {p, p + surface_->w * surface_->h};
    }

private:
    SurfacePtr surface_;
    RendererPtr sdl_;
    SdlRenderer renderer_;
};

// The window's renderer fills the letterbox bars in their colour, either way it draws; a capture
// shows the game alone, black beside it.
TEST_F(RenderTest, LetterboxKeepsTheDesignAreaAndClipsOutside) {
    add("full.png", {10, 500});  // half of it lies left of the design area
    for (const bool composited : {true, false}) {
        SCOPED_TRACE(composited ? "composited" : "through SDL");
        BothWays wide(1024, 1024);  // design scaled by 1, 128 px bars left and right
        wide.draw(composited);
        EXPECT_TRUE(same(wide.at(128 + 5, 524), blue));
        EXPECT_TRUE(same(wide.at(128 - 5, 524), bars));
        EXPECT_TRUE(same(wide.at(1024 - 5, 524), bars));
        EXPECT_TRUE(same(wide.at(512, 100), black)) << "the design area keeps the plain clear";
    }
    FrameCapture capture({1024, 1024});
    capture.render(Director::instance());
    EXPECT_TRUE(same(capture.pixel(128 + 5, 524), blue));
    EXPECT_TRUE(same(capture.pixel(128 - 5, 524), black));
}

TEST_F(RenderTest, LetterboxBarsAboveAndBelowATallOutput) {
    add("full.png", {384, 512});
    for (const bool composited : {true, false}) {
        SCOPED_TRACE(composited ? "composited" : "through SDL");
        BothWays tall(384, 1024);  // design scaled by 0.5, 256 px bars above and below
        tall.draw(composited);
        EXPECT_TRUE(same(tall.at(192, 256 - 5), bars));
        EXPECT_TRUE(same(tall.at(192, 768 + 5), bars));
        EXPECT_TRUE(same(tall.at(192, 512), blue));
        EXPECT_TRUE(same(tall.at(192, 256 + 5), black));
    }
}

TEST_F(RenderTest, ClearIsLeftOutOnlyWhereAnOpaqueImageCoversTheWholeOutput) {
    // The software renderer skips the clear under an opaque image over the whole output; any
    // pixel the image misses must still come out black, not what the last frame left there.
    assets_.put("screen_red.png", png(768, 1024, {0, 0, 768, 1024}, red));
    // With one red pixel: an image of a single colour over the whole design area would be a veil,
    // which the bars take too.
    SurfacePtr blue_screen(SDL_CreateRGBSurfaceWithFormat(0, 768, 1024, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(blue_screen.get(), nullptr, SDL_MapRGBA(blue_screen->format, blue.r, blue.g, blue.b, 255));
    const SDL_Rect dot{100, 100, 1, 1};
    SDL_FillRect(blue_screen.get(), &dot, SDL_MapRGBA(blue_screen->format, red.r, red.g, red.b, 255));
    assets_.put("screen_blue.png", png_file(*blue_screen));
    struct Case {
        const char* name;
        Vec2 position;
        float scale;
        std::uint8_t opacity;
        Color top_left, bottom_right, centre;  // output pixels
    };
    const Color dim_blue{0, 0, 128, 255};
    const std::vector<Case> cases = {
        {"covers exactly", {384, 512}, 1, 255, blue, blue, blue},
        {"one pixel short on the left", {385, 512}, 1, 255, black, blue, blue},
        {"half a pixel short at the top", {384, 511.5f}, 1, 255, blue, blue, blue},
        {"scaled past the edges", {384, 512}, 1.02f, 255, blue, blue, blue},
        {"scaled inside the edges", {384, 512}, 0.98f, 255, black, black, blue},
        {"half faded", {384, 512}, 1, 128, dim_blue, dim_blue, dim_blue},
    };
    Sprite* cover = add("screen_blue.png", {384, 512});
    Sprite* last_frame = add("screen_red.png", {384, 512});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        last_frame->set_visible(true);
        render();
        ASSERT_TRUE(same(capture_.pixel(0, 0), red));
        last_frame->set_visible(false);
        cover->set_position(c.position);
        cover->set_scale(c.scale);
        cover->set_opacity(c.opacity);
        render();
        EXPECT_TRUE(same(capture_.pixel(0, 0), c.top_left, 3));
        EXPECT_TRUE(same(capture_.pixel(767, 1023), c.bottom_right, 3));
        EXPECT_TRUE(same(capture_.pixel(384, 512), c.centre, 3));
    }
    // Letterboxed, the bars are cleared (opaque, in their colour) although the image covers the
    // design area.
    cover->set_position({384, 512});
    cover->set_scale(1);
    cover->set_opacity(255);
    BothWays wide(1024, 1024);
    wide.draw(true);
    EXPECT_EQ(wide.at(5, 500).a, 255);
    EXPECT_TRUE(same(wide.at(5, 500), bars));
    EXPECT_TRUE(same(wide.at(128 + 5, 500), blue));
}

// Counts what reaches the SDL renderer.
TEST_F(RenderTest, OffScreenAndTransparentQuadsAreSkipped) {
    assets_.put("clear.png", png(50, 50, {0, 0, 0, 0}, red));
    add("full.png", {400, 500});
    add("full.png", {2000, 500});     // parked right of the window
    assets_.put("parked.png", png(100, 100, {0, 0, 100, 100}, red));
    add("parked.png", {20000, 20000});  // parked far away
    add("block.png", {-45, 500});     // only its transparent border reaches into the window
    add("clear.png", {400, 500});
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 768, 1024, 32, SDL_PIXELFORMAT_ARGB8888));
    RendererPtr sdl(SDL_CreateSoftwareRenderer(surface.get()));
    SdlRenderer renderer(sdl.get());
    renderer.draw_scene(Director::instance(), {0, 0, 768, 1024});
    EXPECT_EQ(renderer.stats().quads, 5);
    EXPECT_EQ(renderer.stats().culled, 4);
    // A parked image is not even decoded.
    EXPECT_EQ(Director::instance().textures().get("parked.png")->renderer_data(), nullptr);
    EXPECT_NE(Director::instance().textures().get("full.png")->renderer_data(), nullptr);
}

// Hands over fixed particles, as particle systems do.
class Batches : public Node {
public:
    struct Batch {
        const Texture* texture;
        std::vector<ParticleSprite> particles;
        bool additive;
    };
    std::vector<Batch> batches;
    void draw(RenderTarget& target, const Affine&) const override {
        for (const Batch& b : batches) target.draw_particles(b.texture, b.particles.data(), b.particles.size(), b.additive);
    }
};

TEST_F(RenderTest, ParticlesBlendNormallyOrAdditivelyWithOrWithoutTexture) {
    assets_.put("dim_red.png", png(768, 1024, {0, 0, 768, 1024}, {100, 0, 0, 255}));
    add("dim_red.png", {384, 512});
    const Texture* tex = Director::instance().textures().get("full.png");
    // A 40 x 40 square from (x, 100).
    auto quad = [](float x, Color c) { return std::vector<ParticleSprite>{{{x + 20, 120}, 40, 0, c}}; };
    Batches* batches = scene_->add_child(std::make_unique<Batches>());
    batches->batches = {{tex, quad(100, {255, 255, 255, 255}), false},
                        {tex, quad(300, {255, 255, 255, 255}), true},
                        {nullptr, quad(500, {0, 255, 0, 255}), false},
                        {tex, quad(600, {255, 255, 255, 128}), false}};
    for (const bool composited : {true, false}) {
        SCOPED_TRACE(composited ? "composited" : "through SDL");
        BothWays out;
        out.draw(composited);
        EXPECT_TRUE(same(out.pixel({120, 120}), blue, 4));                // blue replaces the red
        EXPECT_TRUE(same(out.pixel({320, 120}), {100, 0, 255, 255}, 4));  // blue adds to the red
        EXPECT_TRUE(same(out.pixel({520, 120}), {0, 255, 0, 255}, 4));    // untextured: the particle's colour
        EXPECT_TRUE(same(out.pixel({620, 120}), {50, 0, 128, 255}, 4));   // half the particle's alpha
        EXPECT_EQ(out.renderer().stats().particles, 4);
    }
}

TEST_F(RenderTest, AParticleFarLargerThanTheOutputCoversIt) {
    // A file's huge sizes make squares whose corners lie beyond any whole number of pixels (the
    // particle fuzzer's find).
    const Texture* tex = Director::instance().textures().get("full.png");
    const Color white{255, 255, 255, 255};
    Batches* batches = scene_->add_child(std::make_unique<Batches>());
    batches->batches = {{tex, {{{384, 512}, 6e10f, 0, white}}, false}};
    // Composited: SDL's own drawing of such a square is SDL's affair.
    BothWays out;
    out.draw(true);
    for (Vec2 p : {Vec2{1, 1}, Vec2{384, 512}, Vec2{767, 1023}})
        EXPECT_TRUE(same(out.pixel(p), blue, 4)) << p.x << ", " << p.y;
}

TEST_F(RenderTest, TurnedParticlesKeepTheirTurn) {
    const Texture* tex = Director::instance().textures().get("full.png");
    const Color white{255, 255, 255, 255};
    Batches* batches = scene_->add_child(std::make_unique<Batches>());
    for (float degrees : {30.0f, -30.0f, 90.0f, 200.0f}) {
        // A 100 x 100 particle centred at (400, 500), turned anticlockwise (a particle's rotation
        // is clockwise); `at` maps the square's own coordinates to design points.
        const float rad = degrees * float(M_PI) / 180;
        auto at = [&](float x, float y) {
            return Vec2{400 + x * std::cos(rad) - y * std::sin(rad), 500 + x * std::sin(rad) + y * std::cos(rad)};
        };
        batches->batches = {{tex, {{{400, 500}, 100, -degrees, white}}, false}};
        for (const bool composited : {true, false}) {
            SCOPED_TRACE(std::to_string(degrees) + (composited ? " composited" : " through SDL"));
            BothWays out;
            out.draw(composited);
            // Near its corners it is drawn; just past its edges it is not.
            for (Vec2 inside : {at(44, 44), at(-44, 44), at(44, -44), at(-44, -44), at(0, 0)})
                EXPECT_TRUE(same(out.pixel(inside), blue, 4)) << inside.x << ", " << inside.y;
            for (Vec2 outside : {at(58, 0), at(-58, 0), at(0, 58), at(0, -58)})
                EXPECT_TRUE(same(out.pixel(outside), black, 4)) << outside.x << ", " << outside.y;
        }
    }
}

TEST_F(RenderTest, AParticleImageWithClearEdgesDrawsAsItsWholeSquareWould) {
    // A picture within clear edges, and the same picture within opaque black ones: added, black
    // adds nothing, so both draw alike, though the first is drawn from its picture's part alone.
    auto picture = [](bool black_edges) {
        SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32));
        auto* pixels = static_cast<Uint32*>(s->pixels);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const bool inside = x >= 7 && x < 25 && y >= 4 && y < 29;
                pixels[y * s->pitch / 4 + x] =
                    inside ? SDL_MapRGBA(s->format, Uint8(x * 9), Uint8(y * 7), 200, Uint8(120 + x * 5))
                           : SDL_MapRGBA(s->format, 0, 0, 0, black_edges ? 255 : 0);
            }
        return png_file(*s);
    };
    assets_.put("clear_edges.png", picture(false));
    assets_.put("black_edges.png", picture(true));
    assets_.put("dim_red.png", png(768, 1024, {0, 0, 768, 1024}, {100, 0, 0, 255}));
    add("dim_red.png", {384, 512});
    Batches* batches = scene_->add_child(std::make_unique<Batches>());
    std::vector<ParticleSprite> squares;
    const Color white{255, 255, 255, 255};
    for (int i = 0; i < 12; ++i)
        squares.push_back({{70.3f + 55.7f * float(i), 150.6f + 61.1f * float(i)}, 40 + 12.6f * float(i), 31.5f * float(i), white});
    std::vector<Uint32> drawn[2];
    for (const bool black_edges : {false, true}) {
        batches->batches = {{Director::instance().textures().get(black_edges ? "black_edges.png" : "clear_edges.png"),
                             squares, true}};
        BothWays out;
        out.draw(true);
        drawn[black_edges] = out.pixels();
    }
    const auto differing = std::mismatch(drawn[0].begin(), drawn[0].end(), drawn[1].begin());
    EXPECT_TRUE(differing.first == drawn[0].end()) << "differs at pixel " << differing.first - drawn[0].begin();
    const Uint32 backdrop = drawn[1][0];
    EXPECT_GT(std::count_if(drawn[0].begin(), drawn[0].end(), [&](Uint32 p) { return p != backdrop; }), 20000);
}

}  // namespace
}  // namespace tiara::sdl
