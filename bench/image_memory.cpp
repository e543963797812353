// Image memory over a full scripted play-through (every screen, then each section's own
// play-through), each frame drawn in software as the desktop draws it: the most decoded pixels
// the texture cache held at once, against the largest single screen's cropped set (the kept
// rectangles of every image one screen drew while it ran) and against decoding every image the
// game names whole. Prints the figures and their ratios; takes no arguments.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "apps/script/script.h"
#include "apps/script/script_runner.h"
#include "engine/backends/headless/headless_driver.h"
#include "engine/backends/headless/frame_capture.h"
#include "engine/render/soft/soft_texture.h"
#include "engine/runtime/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/textures/png_header.h"
#include "game/game_state.h"
#include "game/native_start.h"

namespace {

using namespace tiara;

constexpr double mib = 1024.0 * 1024.0;

// Draws each frame the driver steps in software, once, and notes what every screen
// drew. The driver hands it the frame's quads; the first of a new frame draws the whole scene.
class FrameDrawer : public RenderTarget {
public:
    explicit FrameDrawer(Director& director) : director_(director) {}

    void draw_quad(const Quad& q) override {
        draw_frame();
        note(q.texture);
    }
    void draw_particles(const Texture* t, const ParticleSprite*, std::size_t, bool) override {
        draw_frame();
        note(t);
    }

    // Bytes of the largest screen's cropped set and that screen's name.
    std::pair<std::size_t, std::string> largest() const {
        std::pair<std::size_t, std::string> most{0, ""};
        for (const auto& [screen, images] : screens_) {
            std::size_t bytes = 0;
            for (const auto& [name, size] : images) bytes += size;
            if (bytes > most.first) most = {bytes, screen};
        }
        return most;
    }

private:
    void draw_frame() {
        if (director_.frame_count() == drawn_frame_) return;
        drawn_frame_ = director_.frame_count();
        if (director_.running_scene() != scene_) {
            scene_ = director_.running_scene();
            screen_ = std::to_string(screens_.size()) + " " + screen_name();
        }
        capture_.render(director_);
    }
    std::string screen_name() const {
        const Layer* screen = scene_->screen();
        return screen ? screen->class_name() : "?";
    }
    // The kept pixels of an image drawn (decoded by draw_frame, so on the output).
    void note(const Texture* t) {
        if (!t) return;
        if (const auto* data = dynamic_cast<const soft::SoftTexture*>(t->renderer_data()))
            screens_[screen_][t->name()] = std::size_t(data->trim().w) * std::size_t(data->trim().h) * 4;
    }

    Director& director_;
    FrameCapture capture_;
    std::uint64_t drawn_frame_ = 0;
    const Scene* scene_ = nullptr;
    std::string screen_;
    std::map<std::string, std::map<std::string, std::size_t>> screens_;
};

// Every image the game names, decoded whole.
std::size_t naive_bytes() {
    std::ifstream names(std::string(TIARA_ROOT) + "/tools/assetgen/names.txt");
    FolderAssetSource assets(TIARA_ASSET_DIR);
    std::size_t bytes = 0;
    for (std::string name; std::getline(names, name);) {
        if (name.size() < 4 || name.compare(name.size() - 4, 4, ".png") != 0) continue;
        if (const auto head = static_cast<const AssetSource&>(assets).read(name, png_header_bytes))
            if (const auto size = read_png_size(*head)) bytes += std::size_t(size->width) * std::size_t(size->height) * 4;
    }
    return bytes;
}

}  // namespace

int main() {
    std::size_t peak = 0, largest = 0;
    std::string largest_screen;
    for (const char* script_name : {"tests/e2e/screens.txt", "tests/scripts/spa_playthrough.txt",
                                    "tests/scripts/makeup_playthrough.txt", "tests/scripts/dressup_playthrough.txt"}) {
        const Result<app::Script> script = app::Script::load(std::string(TIARA_ROOT) + "/" + script_name);
        if (!script) {
            std::fprintf(stderr, "image_memory: %s\n", script.error().message().c_str());
            return 1;
        }
        game_state::restore_start_values();  // each play-through starts from the game's start
        HeadlessDriver driver({tiara_native_start, TIARA_ASSET_DIR, {768, 1024}});
        if (const Result<void> started = driver.start(); !started) {
            std::fprintf(stderr, "image_memory: %s\n", started.error().message().c_str());
            return 1;
        }
        FrameDrawer drawer(driver.director());
        driver.set_render_target(&drawer);
        for (const app::ScriptCommand& c : script->commands())
            if (!driver.ended()) app::play_input(driver, c);
        peak = std::max(peak, driver.director().textures().peak_decoded_bytes());
        if (const auto [bytes, screen] = drawer.largest(); bytes > largest) largest = bytes, largest_screen = screen;
        driver.set_render_target(nullptr);
    }
    const std::size_t naive = naive_bytes();
    std::printf("decoded images held at most:        %7.2f MiB\n", double(peak) / mib);
    std::printf("largest screen's cropped set:       %7.2f MiB (%s)\n", double(largest) / mib, largest_screen.c_str());
    std::printf("every image named, decoded whole:   %7.2f MiB\n", double(naive) / mib);
    std::printf("held / largest screen: %.2f x   held / every image whole: %.2f x\n", double(peak) / double(largest),
                double(peak) / double(naive));
    return 0;
}
