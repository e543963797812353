// Drawing every screen of the game, at rest and at its busiest, in software at 768 x 1024: the
// whole frame through the SDL backend (trimmed images composited onto the output, off-screen
// nodes skipped, nothing drawn where an opaque image hides it) against the naive way (every
// image whole, every quad drawn with plain SDL calls) and against a plain copy of one whole
// frame, the least any whole frame costs; and a step of the game with the frame redrawn where it
// changed, as the desktop runs it, and the same on a phone's shape with the screen's world in the
// bars above and below (drawn once, with the screen's first frame). And start-up to the loading screen's first frame against
// decoding that screen's PNG files alone. Compare medians from the same run, its repetitions
// interleaved:
//   render_bench --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
//                --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "apps/script/script.h"
#include "apps/script/script_runner.h"
#include "apps/window/screen_edges.h"
#include "bench/loading_screen_images.h"
#include "engine/backends/headless/headless_driver.h"
#include "engine/textures/png_codec.h"
#include "engine/backends/sdl/sdl_handles.h"
#include "engine/backends/sdl/sdl_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/runtime/director.h"
#include "engine/render/render_target.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/textures/asset_source.h"
#include "engine/textures/texture.h"
#include "game/game_state.h"
#include "game/native_start.h"

namespace {

using namespace tiara;
using namespace tiara::sdl;

constexpr float design_w = 768, design_h = 1024;

// The naive renderer: each image decoded whole, each quad one SDL_RenderCopyEx.
class NaiveTarget : public RenderTarget {
public:
    NaiveTarget(SDL_Renderer* renderer, const AssetSource& assets) : renderer_(renderer), assets_(assets) {}

    void draw_quad(const Quad& q) override {
        SDL_Texture* tex = texture(q.texture);
        if (!tex) return;
        int pixels_w = 0, pixels_h = 0;
        SDL_QueryTexture(tex, nullptr, nullptr, &pixels_w, &pixels_h);
        const float w = static_cast<float>(pixels_w), h = static_cast<float>(pixels_h);
        const Vec2 bl = q.corners[0], br = q.corners[1], tl = q.corners[3];
        const float width = std::hypot(br.x - bl.x, br.y - bl.y), height = std::hypot(tl.x - bl.x, tl.y - bl.y);
        const float cx = (br.x + tl.x) / 2, cy = design_h - (br.y + tl.y) / 2;
        const double angle = -std::atan2(br.y - bl.y, br.x - bl.x) * 180 / M_PI;
        const bool mirrored = (br.x - bl.x) * (tl.y - bl.y) - (br.y - bl.y) * (tl.x - bl.x) < 0;
        const SDL_Rect src{int(q.source.x * w), int((1 - q.source.max_y()) * h), int(q.source.width * w),
                           int(q.source.height * h)};
        const SDL_FRect dst{cx - width / 2, cy - height / 2, width, height};
        SDL_SetTextureAlphaMod(tex, q.opacity);
        SDL_RenderCopyExF(renderer_, tex, &src, &dst, mirrored ? -angle : angle, nullptr,
                          mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }

    void draw_particles(const Texture* t, const ParticleSprite* p, std::size_t count, bool additive) override {
        SDL_Texture* tex = t ? texture(t) : nullptr;
        std::vector<SDL_Vertex> out;
        for (std::size_t i = 0; i < count; ++i) {
            Vec2 c[4];
            p[i].corners(c);
            const SDL_Color colour{p[i].color.r, p[i].color.g, p[i].color.b, p[i].color.a};
            auto at = [&](int k, float u, float v) { return SDL_Vertex{{c[k].x, design_h - c[k].y}, colour, {u, v}}; };
            out.insert(out.end(), {at(0, 0, 1), at(1, 1, 1), at(2, 1, 0), at(0, 0, 1), at(2, 1, 0), at(3, 0, 0)});
        }
        if (tex) SDL_SetTextureBlendMode(tex, additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer_, tex, out.data(), int(out.size()), nullptr, 0);
    }

private:
    SDL_Texture* texture(const Texture* t) {
        auto it = textures_.find(t->name());
        if (it != textures_.end()) return it->second.get();
        TexturePtr tex;
        if (auto bytes = assets_.read(t->name())) {
            SurfacePtr s(IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), int(bytes->size())), 1));
            if (s) tex.reset(SDL_CreateTextureFromSurface(renderer_, s.get()));
        }
        return textures_.emplace(t->name(), std::move(tex)).first->second.get();
    }

    SDL_Renderer* renderer_;
    const AssetSource& assets_;
    std::map<std::string, TexturePtr> textures_;
};

// The real game, played by one of the committed scripts up to the line `marker`, then on for
// `extra` seconds.
struct GameState {
    GameState(const std::string& script_name, const std::string& marker, double extra)
        : driver({tiara_native_start, TIARA_ASSET_DIR, {design_w, design_h}}) {
        const std::string path = std::string(TIARA_ROOT) + "/" + script_name;
        int stop_line = 0, n = 0;
        std::ifstream in(path);
        for (std::string line; std::getline(in, line) && !stop_line;)
            if (++n && line == marker) stop_line = n;
        // A script that does not load ends the benchmark, saying why.
        const app::Script script = app::Script::load(path).value();
        // The game's process-wide values start afresh, whatever state ran before in this process.
        game_state::restore_start_values();
        bench::start_or_exit(driver);
        for (const app::ScriptCommand& c : script.commands()) {
            if (c.line >= stop_line) break;
            app::play_input(driver, c);
        }
        driver.run_for(extra);
    }
    HeadlessDriver driver;
};

struct Output {
    explicit Output(int width = int(design_w), int height = int(design_h))
        : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface.get())) {}
    // Where the design area lies on it (show-all).
    SDL_FRect viewport() const {
        const Rect vp = View::show_all_viewport({design_w, design_h}, {float(surface->w), float(surface->h)});
        return {vp.x, vp.y, vp.width, vp.height};
    }
    void clear() {
        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
        SDL_RenderClear(renderer.get());
    }
    SurfacePtr surface;
    RendererPtr renderer;
};

struct Frame {
    const char* script;
    const char* marker;
    double extra;
};

// Every screen as it stands still (its idle animations running), and the busiest moments.
const std::map<std::string, Frame> frames = {
    {"loading", {"tests/e2e/screens.txt", "shot loading", 0}},
    {"title", {"tests/e2e/screens.txt", "shot title", 2}},
    {"hub", {"tests/e2e/screens.txt", "shot hub", 2}},
    {"exit_popup", {"tests/e2e/screens.txt", "shot spa_exit_popup", 1}},
    {"spa", {"tests/e2e/screens.txt", "shot spa", 2}},
    {"makeup", {"tests/e2e/screens.txt", "shot makeup", 2}},
    {"dressup", {"tests/e2e/screens.txt", "shot dressup", 2}},
    {"dressup_every_layer", {"tests/scripts/dressup_playthrough.txt", "shot dressup_dressed", 0}},
    {"spa_steam", {"tests/scripts/spa_playthrough.txt", "shot spa_steam", 0}},
    {"spa_shower", {"tests/scripts/spa_playthrough.txt", "shot spa_shower", 0}},
    {"spa_hair_burst", {"tests/scripts/spa_playthrough.txt", "shot spa_tweezers", 0.1}},
    {"makeup_blush_stroke", {"tests/scripts/makeup_playthrough.txt", "wait 3.6", 1.5}},
};

// The screen's edge art in the bars, as the window shows it.
void show_edges(SdlRenderer& renderer, Director& d) {
    const Layer* screen = d.running_scene() ? d.running_scene()->screen() : nullptr;
    if (screen) renderer.show_edges(app::edges_of(screen->class_name()));
}

// The whole frame drawn, as after a change of screen; on a phone's shape (below) with its bars
// and their edge art, decoded once.
void draw_whole(benchmark::State& state, const Frame& f, Output& out, bool edges) {
    GameState game(f.script, f.marker, f.extra);
    SdlRenderer renderer(out.renderer.get());
    Director& d = game.driver.director();
    if (edges) show_edges(renderer, d);
    for (auto _ : state) {
        renderer.invalidate();
        renderer.draw_scene(d, out.viewport(), out.surface.get());
    }
    state.counters["quads"] = renderer.stats().quads;
    state.counters["drawn"] = renderer.stats().quads - renderer.stats().culled;
    if (edges) state.counters["bar_pixels"] = double(renderer.stats().bar_pixels);
}

void BM_Backend(benchmark::State& state, const Frame& f) {
    Output out;
    draw_whole(state, f, out, false);
}

void BM_Naive(benchmark::State& state, const Frame& f) {
    GameState game(f.script, f.marker, f.extra);
    Output out;
    Director& d = game.driver.director();
    NaiveTarget naive(out.renderer.get(), d.assets());
    for (auto _ : state) {
        out.clear();
        d.draw(naive);
        SDL_RenderFlush(out.renderer.get());
    }
}

// What the desktop does every 1/60 s there: a step of the game, then the frame drawn where it
// changed. The share of the output redrawn is the counter `damage`. Each repetition plays the
// same frames from the same moment on, so that runs of different speeds compare.
constexpr int step_frames = 120;
void step_on(benchmark::State& state, const Frame& f, Output& out, bool edges) {
    GameState game(f.script, f.marker, f.extra);
    SdlRenderer renderer(out.renderer.get());
    Director& d = game.driver.director();
    if (edges) show_edges(renderer, d);
    renderer.draw_scene(d, out.viewport(), out.surface.get());
    double pixels = 0, bar_pixels = 0, frames_drawn = 0;
    for (auto _ : state) {
        game.driver.step(1);
        renderer.draw_scene(d, out.viewport(), out.surface.get());
        pixels += double(renderer.stats().pixels);
        bar_pixels += double(renderer.stats().bar_pixels);
        ++frames_drawn;
    }
    state.counters["damage"] = pixels / frames_drawn / (out.viewport().w * out.viewport().h);
    state.counters["backdrop"] = renderer.stats().backdrop;
    if (edges) state.counters["bar_pixels"] = bar_pixels / frames_drawn;
}

void BM_Step(benchmark::State& state, const Frame& f) {
    Output out;
    step_on(state, f, out, false);
}

// A phone's shape: the page's backing store on a 390 x 844 screen at 3x, the design area 768
// pixels wide between bars of 319 above and below that show the screen's edge art. The counter
// `bar_pixels` is what the bars cost a frame stepped (`damage` is still the design area's share).
constexpr int phone_w = 768, phone_h = 1662;
void BM_PhoneStep(benchmark::State& state, const Frame& f) {
    Output out(phone_w, phone_h);
    step_on(state, f, out, true);
}

void BM_PhoneBackend(benchmark::State& state, const Frame& f) {
    Output out(phone_w, phone_h);
    draw_whole(state, f, out, true);
}

// The least a whole frame can cost: a full-screen opaque image copied onto the output, row by
// row, as the compositor copies a screen's background.
void BM_FrameCopy(benchmark::State& state) {
    Output out;
    const std::vector<std::uint32_t> image(static_cast<std::size_t>(design_w * design_h), 0xFF336699u);
    const auto w = static_cast<std::size_t>(design_w);
    for (auto _ : state) {
        for (int y = 0; y < int(design_h); ++y)
            std::memcpy(static_cast<std::uint8_t*>(out.surface->pixels) + y * out.surface->pitch, image.data() + y * w, w * 4);
        benchmark::ClobberMemory();
    }
}

// A particle file of `count` particles of diameter `size` spread over the whole design, drawn
// whole in software once they are all alive: one at the area budget (as many as it lets
// through), and the largest the documented limits allowed before it (10,000 of diameter 2,000),
// which the budget lowers to one particle. Other names come from the game's assets.
class ParticleAssets : public AssetSource {
public:
    ParticleAssets(int count, float size)
        : definition("<plist><dict><key>textureFileName</key><string>particle_steam.png</string>"
                     "<key>maxParticles</key><integer>" + std::to_string(count) + "</integer>"
                     "<key>emissionRate</key><real>1000000</real><key>lifespan</key><real>1000</real>"
                     "<key>speed</key><real>0</real><key>startSize</key><real>" + std::to_string(size) + "</real>"
                     "<key>sourcePositionVariancex</key><real>384</real><key>sourcePositionVariancey</key><real>512</real>"
                     "</dict></plist>") {}
    Result<Bytes> read(const std::string& name, std::size_t max_bytes) const override {
        if (name != "budget.plist") return folder_.read(name, max_bytes);
        return Bytes(definition.begin(), definition.begin() + std::min(definition.size(), max_bytes));
    }

private:
    std::string definition;
    FolderAssetSource folder_{TIARA_ASSET_DIR};
};

void BM_Particles(benchmark::State& state, int count, float size) {
    const ParticleAssets assets(count, size);
    Director& d = Director::make_current(assets);
    auto scene = Scene::create();
    const ParticleSystem* system = scene->add_child(ParticleSystem::create("budget.plist"));
    scene->children_in_order().front()->set_position(384, 512);
    d.run_with_scene(std::move(scene));
    for (int frame = 0; frame < 3; ++frame) d.step_frame();
    Output out;
    {
        SdlRenderer renderer(out.renderer.get());
        for (auto _ : state) {
            renderer.invalidate();
            renderer.draw_scene(d, {0, 0, design_w, design_h}, out.surface.get());
        }
    }
    state.counters["particles"] = double(system->particles().size());
    Director::destroy_current();
}

// Start-up: the engine, the game's launch and the loading screen's first frame, images decoded.
// Tearing it all down again is not part of it.
void BM_StartToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        auto driver = std::make_unique<HeadlessDriver>(HeadlessDriver::Options{tiara_native_start, TIARA_ASSET_DIR, {design_w, design_h}});
        bench::start_or_exit(*driver);
        driver->step(1);
        auto out = std::make_unique<Output>();
        auto renderer = std::make_unique<SdlRenderer>(out->renderer.get());
        renderer->draw_scene(driver->director(), {0, 0, design_w, design_h}, out->surface.get());
        SDL_RenderFlush(out->renderer.get());
        state.PauseTiming();
        renderer.reset();
        out.reset();
        driver.reset();
        state.ResumeTiming();
    }
}

// Reading and decoding every PNG file the loading screen names, and nothing else.
void BM_DecodeLoadingScreenImages(benchmark::State& state) {
    const std::set<std::string> names = bench::loading_screen_images();
    FolderAssetSource assets(TIARA_ASSET_DIR);
    std::vector<DecodedPng> decoded;
    for (auto _ : state) {
        for (const std::string& name : names) {
            auto bytes = static_cast<const AssetSource&>(assets).read(name);
            decoded.push_back(decode_png(*bytes).value());
        }
        state.PauseTiming();
        decoded.clear();
        state.ResumeTiming();
    }
    state.counters["files"] = double(names.size());
}

int register_all() {
    for (const auto& [name, frame] : frames) {
        benchmark::RegisterBenchmark(("Backend/" + name).c_str(), BM_Backend, frame)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("PhoneBackend/" + name).c_str(), BM_PhoneBackend, frame)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Naive/" + name).c_str(), BM_Naive, frame)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Step/" + name).c_str(), BM_Step, frame)->Unit(benchmark::kMillisecond)->Iterations(step_frames);
        benchmark::RegisterBenchmark(("PhoneStep/" + name).c_str(), BM_PhoneStep, frame)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(step_frames);
    }
    benchmark::RegisterBenchmark("FrameCopy", BM_FrameCopy)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Particles/at_the_budget", BM_Particles, 10000, 25.0f)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Particles/largest_before", BM_Particles, 10000, 2000.0f)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("StartToFirstFrame", BM_StartToFirstFrame)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("DecodeLoadingScreenImages", BM_DecodeLoadingScreenImages)->Unit(benchmark::kMillisecond);
    return 0;
}

const int registered = register_all();

}  // namespace

BENCHMARK_MAIN();
