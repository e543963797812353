// The renderer draws only what changed: a frame that hands over what the last one did is not drawn
// at all, and in software only the changed parts of the output are drawn again. Each mutation of
// the scene must show, and a picture mended piece by piece must be the one drawn whole.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/backends/headless/frame_capture.h"
#include "engine/textures/png_codec.h"
#include "engine/backends/sdl/sdl_handles.h"
#include "engine/backends/sdl/sdl_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/render/render_target.h"
#include "engine/runtime/director.h"
#include "engine/scene/menu.h"
#include "engine/scene/progress_bar.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/textures/asset_source.h"
#include "tests/support/design_scene.h"

namespace tiara::sdl {
namespace {

// A w x h PNG whose pixel (x, y) is colour(x, y).
Bytes png(int w, int h, const std::function<Uint32(int, int)>& colour) {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pixels.push_back(colour(x, y));
    return *encode_png({pixels.data(), w, h, w});
}

const char* const sparks = R"(<plist><dict>
  <key>textureFileName</key><string>spark.png</string>
  <key>maxParticles</key><integer>30</integer>
  <key>emissionRate</key><real>60</real>
  <key>lifespan</key><real>0.5</real>
  <key>speed</key><real>120</real>
  <key>angleVariance</key><real>180</real>
  <key>startSize</key><real>24</real>
  <key>rotationEnd</key><real>360</real>
</dict></plist>)";

// Hands over one fixed particle, as a particle system at rest would.
class Spark : public Node {
public:
    const Texture* texture = nullptr;
    ParticleSprite particle{{500, 700}, 40, 10, {255, 200, 120, 255}};
    void draw(RenderTarget& target, const Affine&) const override { target.draw_particles(texture, &particle, 1, false); }
};

// An output surface and a renderer that keeps drawing onto it.
struct Screen {
    explicit Screen(bool composited) : composited(composited) {}
    // The next frame, drawn where it changed, the way asked; whether anything was drawn.
    bool draw() {
        renderer.draw_scene(Director::instance(), {0, 0, 768, 1024}, composited ? surface.get() : nullptr);
        SDL_RenderFlush(sdl.get());
        EXPECT_EQ(renderer.composited(), composited);
        return !renderer.damage().empty();
    }
    bool composited;
    SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, 768, 1024, 32, SDL_PIXELFORMAT_ARGB8888)};
    RendererPtr sdl{SDL_CreateSoftwareRenderer(surface.get())};
    SdlRenderer renderer{sdl.get()};
};

class RedrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Opaque, varied pixels underneath, so that anything misplaced shows.
        assets_.put("backdrop.png", png(768, 1024, [](int x, int y) {
                        return 0xFF000000u | Uint32((x * 7) & 0xFF) << 16 | Uint32((y * 3) & 0xFF) << 8 | Uint32((x + y) & 0xFF);
                    }));
        // Half-transparent bands with transparent gaps, and a small opaque-edged picture.
        assets_.put("layer.png", png(600, 400, [](int x, int y) {
                        return (x / 40 + y / 40) % 3 == 0 ? 0u : Uint32(60 + x % 160) << 24 | 0x0000C080u;
                    }));
        assets_.put("picture.png", png(120, 90, [](int x, int y) {
                        return Uint32(x < 8 || y < 8 ? 200 : 255) << 24 | Uint32(x * 2) << 16 | Uint32(y * 2) << 8 | 0x40u;
                    }));
        assets_.put("other.png", png(80, 80, [](int, int y) { return y < 40 ? 0xFFFF0000u : 0x80FFFF00u; }));
        assets_.put("spark.png", png(16, 16, [](int x, int y) { return Uint32(16 * (x + y)) << 24 | 0x00FFFFFFu; }));
        assets_.put("sparks.plist", std::string(sparks));
        scene_ = start_design_scene(assets_);
        add("backdrop.png", {384, 512});
        layer_ = add("layer.png", {380, 500});
        picture_ = add("picture.png", {300, 600});
        add("picture.png", {340, 620});  // overlaps the first
        auto bar = ProgressBar::create(Sprite::create("picture.png"));
        bar->set_position({500, 300});
        bar->set_percentage(40);
        bar_ = scene_->add_child(std::move(bar));
        auto menu = Menu::create(MenuItem::create("picture.png", "other.png", [] {}));
        menu->set_position(0, 0);
        item_ = static_cast<MenuItem*>(menu->children_in_order().front());
        item_->set_position({600, 800});
        scene_->add_child(std::move(menu));
        auto particles = ParticleSystem::create("sparks.plist");
        particles->set_position({200, 250});
        particles_ = scene_->add_child(std::move(particles));
        spark_ = scene_->add_child(std::make_unique<Spark>());
        spark_->texture = Director::instance().textures().get("spark.png");
        Director::instance().step_frame();
    }
    void TearDown() override { Director::destroy_current(); }

    Sprite* add(const std::string& image, Vec2 at) {
        auto s = Sprite::create(image);
        s->set_position(at);
        return scene_->add_child(std::move(s));
    }
    // Whether `screen` shows what drawing the scene whole shows (drawn by the same renderer, so
    // from the same decoded images; it leaves the whole frame on the screen).
    static ::testing::AssertionResult shows_whole_frame(Screen& screen) {
        const auto* pixels = static_cast<const Uint32*>(screen.surface->pixels);
        const std::vector<Uint32> mended(pixels, pixels + 768 * 1024);
        screen.renderer.invalidate();
        screen.draw();
        int differing = 0, first = -1;
        for (int i = 0; i < 768 * 1024; ++i)
            if (mended[static_cast<std::size_t>(i)] != pixels[i] && differing++ == 0) first = i;
        if (differing == 0) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << differing << " pixels differ, the first at (" << first % 768 << ", "
                                             << first / 768 << ")";
    }

    MemoryAssetSource assets_;
    Scene* scene_ = nullptr;
    Sprite* layer_ = nullptr;
    Sprite* picture_ = nullptr;
    ProgressBar* bar_ = nullptr;
    MenuItem* item_ = nullptr;
    ParticleSystem* particles_ = nullptr;
    Spark* spark_ = nullptr;
};

TEST_F(RedrawTest, EveryChangeIsDrawnAndNothingElse) {
    particles_->set_visible(false);  // a live system changes every frame
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const std::vector<Case> cases = {
        {"moved", [this] { picture_->set_position({303, 598}); }},
        {"moved a pixel", [this] { picture_->set_position({300, 601}); }},
        {"scaled", [this] { picture_->set_scale(1.3f); }},
        {"scaled a little", [this] { picture_->set_scale(1.001f, 1); }},
        {"turned", [this] { picture_->set_rotation(7); }},
        {"anchored elsewhere", [this] { picture_->set_anchor({0, 0}); }},
        {"faded", [this] { picture_->set_opacity(100); }},
        {"faded by one step", [this] { picture_->set_opacity(254); }},
        {"hidden", [this] { picture_->set_visible(false); }},
        {"mirrored", [this] { picture_->set_flipped_x(true); }},
        {"raised above its neighbour", [this] { picture_->set_z_order(3); }},
        {"image swapped", [this] { picture_->set_texture("other.png"); }},
        {"child added", [this] { picture_->add_child(Sprite::create("other.png")); }},
        {"bar filled", [this] { bar_->set_percentage(41); }},
        {"button image swapped", [this] { item_->set_normal_image("other.png"); }},
        {"particles shown", [this] { particles_->set_visible(true); }},
        {"a particle moved", [this] { spark_->particle.centre.x += 3; }},
        {"a particle grown", [this] { spark_->particle.size += 4; }},
        {"a particle turned", [this] { spark_->particle.rotation += 30; }},
        {"a particle recoloured", [this] { spark_->particle.color.g = 90; }},
        {"action run", [this] {
             picture_->run_action(actions::move_to(1, {360, 600}));
             Director::instance().step_frame();
         }},
    };
    for (const bool composited : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (composited ? ", composited" : ", through SDL"));
            TearDown();
            SetUp();
            particles_->set_visible(false);
            Screen screen(composited);
            ASSERT_TRUE(screen.draw());
            ASSERT_FALSE(screen.draw()) << "nothing changed, yet the frame was drawn";
            c.change();
            ASSERT_TRUE(screen.draw()) << "the change was not drawn";
            EXPECT_TRUE(shows_whole_frame(screen));
            EXPECT_FALSE(screen.draw());
        }
    }
}

TEST_F(RedrawTest, InvalidatingOrAnotherViewportDrawsEverything) {
    Screen screen(true);
    particles_->set_visible(false);
    screen.draw();
    screen.renderer.invalidate();
    ASSERT_TRUE(screen.draw());
    ASSERT_EQ(screen.renderer.damage().size(), 1u);
    EXPECT_EQ(screen.renderer.damage()[0].w * screen.renderer.damage()[0].h, 768 * 1024);
    screen.renderer.draw_scene(Director::instance(), {0, 100, 768, 900}, screen.surface.get());
    EXPECT_EQ(screen.renderer.damage()[0].w * screen.renderer.damage()[0].h, 768 * 1024);
}

TEST_F(RedrawTest, APhotoBesideTheWindowLeavesItsPictureAlone) {
    // A photo draws the scene through a renderer of its own; the window's decodes must stay
    // the window's, or its next frame is decoded and drawn whole again.
    particles_->set_visible(false);
    Screen screen(true);
    ASSERT_TRUE(screen.draw());
    const std::size_t held = Director::instance().textures().decoded_bytes();
    FrameCapture photo;
    photo.render(Director::instance());
    EXPECT_EQ(Director::instance().textures().decoded_bytes(), held);
    EXPECT_FALSE(screen.draw()) << "the window drew its unchanged frame again";
    const auto* pixels = static_cast<const Uint32*>(screen.surface->pixels);
    // The same picture, from the same pixels.
    for (const auto& [x, y] : {std::pair{300, 424}, {340, 404}, {380, 524}, {600, 224}}) {
        const Uint32 p = pixels[y * 768 + x];
        const Color c = photo.pixel(x, y);
        EXPECT_EQ((Uint32{c.r} << 16) | (Uint32{c.g} << 8) | c.b, p & 0xFFFFFFu) << "at " << x << ", " << y;
    }
}

TEST_F(RedrawTest, PartsDrawnAgainMatchTheWholeFrameWhileThingsMove) {
    namespace act = actions;
    picture_->run_action(act::repeat_forever(act::sequence(act::rotate_to(0.5f, 9), act::rotate_to(0.5f, -9))));
    picture_->run_action(act::repeat_forever(act::sequence(act::scale_to(0.4f, 1.15f), act::scale_to(0.4f, 0.9f))));
    Sprite* fading = add("other.png", {620, 420});
    fading->run_action(act::repeat_forever(act::sequence(act::fade_to(0.3f, 90), act::fade_to(0.3f, 255))));
    Sprite* sliding = add("picture.png", {100, 900});
    sliding->run_action(act::move_to(1, {600, 860}));
    Screen screen(true);
    screen.draw();
    std::int64_t least = 768 * 1024;
    for (int frame = 0; frame < 45; ++frame) {
        SCOPED_TRACE(frame);
        Director::instance().step_frame();
        screen.draw();
        least = std::min(least, screen.renderer.stats().pixels);
        ASSERT_TRUE(shows_whole_frame(screen));
    }
    EXPECT_LT(least, 768 * 1024 / 4);  // the frames were mended in parts, not drawn whole
}

// The images beneath that stay as they are are copied from one picture of them where a frame is
// mended: that picture must show what drawing them shows, and go once one of them changes.
TEST_F(RedrawTest, WhatStaysBeneathIsCopiedAsDrawingItWouldShowIt) {
    namespace act = actions;
    Sprite* turning = add("layer.png", {400, 520});  // mends much of the output every frame
    turning->run_action(act::repeat_forever(act::sequence(act::rotate_to(0.3f, 9), act::rotate_to(0.3f, -9))));
    const auto drawn_afresh = [] {
        Screen fresh(true);
        fresh.draw();
        const auto* p = static_cast<const Uint32*>(fresh.surface->pixels);
        return std::vector<Uint32>(p, p + 768 * 1024);
    };
    Screen screen(true);
    screen.draw();
    int copied_before = 0, copied_after = 0;
    for (int frame = 0; frame < 30; ++frame) {
        SCOPED_TRACE(frame);
        if (frame == 12) layer_->set_position({384, 500});  // the second image beneath moves
        if (frame == 16) layer_->set_opacity(200);
        Director::instance().step_frame();
        ASSERT_TRUE(screen.draw());
        const int copied = screen.renderer.stats().backdrop;
        (frame < 12 ? copied_before : copied_after) = std::max(frame < 12 ? copied_before : copied_after, copied);
        if (frame == 12 || frame == 16) {
            EXPECT_EQ(copied, 0) << "a picture no longer true was copied";
        }
        const auto* pixels = static_cast<const Uint32*>(screen.surface->pixels);
        const std::vector<Uint32> whole = drawn_afresh();
        const auto differing = std::mismatch(whole.begin(), whole.end(), pixels);
        ASSERT_TRUE(differing.first == whole.end()) << "differs at pixel " << differing.first - whole.begin();
    }
    EXPECT_GE(copied_before, 2) << "no picture was copied";
    EXPECT_GE(copied_after, 2) << "no picture was drawn anew";
    EXPECT_GT(screen.renderer.held_bytes(), 0u);
}

// A canvas resized by the page gets a new surface and software renderer: the renderer draws
// onto the new one whole, from the images it had decoded, and shows what a renderer new to the
// scene shows.
TEST_F(RedrawTest, ANewRendererForANewSizeKeepsTheDecodedImages) {
    particles_->set_visible(false);
    Screen screen(true);
    ASSERT_TRUE(screen.draw());
    const Texture* backdrop = Director::instance().textures().get("backdrop.png");
    const Texture::RendererData* decoded = backdrop->renderer_data();
    ASSERT_NE(decoded, nullptr);

    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 300, 400, 32, SDL_PIXELFORMAT_RGB888));
    RendererPtr sdl(SDL_CreateSoftwareRenderer(surface.get()));
    screen.sdl.reset();
    screen.renderer.retarget(sdl.get());
    screen.renderer.draw_scene(Director::instance(), {0, 0, 300, 400}, surface.get());
    ASSERT_TRUE(screen.renderer.composited());
    ASSERT_EQ(screen.renderer.damage().size(), 1u);
    EXPECT_EQ(screen.renderer.damage()[0].w * screen.renderer.damage()[0].h, 300 * 400);
    EXPECT_EQ(backdrop->renderer_data(), decoded) << "the images were decoded again";

    SurfacePtr fresh_surface(SDL_CreateRGBSurfaceWithFormat(0, 300, 400, 32, SDL_PIXELFORMAT_RGB888));
    RendererPtr fresh_sdl(SDL_CreateSoftwareRenderer(fresh_surface.get()));
    SdlRenderer fresh(fresh_sdl.get());
    fresh.draw_scene(Director::instance(), {0, 0, 300, 400}, fresh_surface.get());
    const auto* kept = static_cast<const Uint32*>(surface->pixels);
    const auto* drawn_anew = static_cast<const Uint32*>(fresh_surface->pixels);
    EXPECT_TRUE(std::equal(kept, kept + 300 * 400, drawn_anew));
}

}  // namespace
}  // namespace tiara::sdl
