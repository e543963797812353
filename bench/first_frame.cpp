// Start-up of the desktop game, in a fresh process each time (bench/desktop_costs.sh runs it
// under Xvfb beside bench/empty_window). Prints one figure, in milliseconds, as its last line:
//   first_frame game     from the start of main to the loading screen's first present
//   first_frame decode   reading and decoding every image the loading screen names, alone
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "apps/window_session.h"
#include "engine/backends/headless/headless_driver.h"
#include "engine/backends/sdl/sdl_handles.h"
#include "engine/scene/scene.h"
#include "game/native_start.h"

namespace {

using namespace tiara;

double seconds_now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void collect_images(const Node& node, std::set<std::string>& names) {
    if (node.image_name() != "-") names.insert(node.image_name());
    for (const Node* child : node.children_in_order()) collect_images(*child, names);
}

int first_frame(double began) {
    app::AppOptions options;
    options.assets = TIARA_ASSET_DIR;
    Result<std::unique_ptr<sdl::SdlWindow>> window = app::WindowSession::open_window(options);
    if (!window) {
        std::fprintf(stderr, "first_frame: %s\n", window.error().message().c_str());
        return 1;
    }
    std::unique_ptr<app::WindowSession> session = app::WindowSession::start(options, std::move(window).value());
    if (!session || !session->frame()) return 1;
    std::printf("%.2f\n", (seconds_now() - began) * 1000);
    return 0;
}

int decode() {
    std::set<std::string> names;
    {
        HeadlessDriver driver({tiara_native_start, TIARA_ASSET_DIR, {768, 1024}});
        driver.start();
        driver.step(1);
        collect_images(*driver.scene(), names);
    }
    FolderAssetSource assets(TIARA_ASSET_DIR);
    std::vector<sdl::SurfacePtr> decoded;
    const double began = seconds_now();
    for (const std::string& name : names) {
        std::optional<Bytes> bytes = static_cast<const AssetSource&>(assets).read(name);
        if (!bytes) return 1;
        decoded.emplace_back(IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1));
    }
    std::printf("%.2f\n", (seconds_now() - began) * 1000);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const double began = seconds_now();
    if (argc == 2 && std::strcmp(argv[1], "game") == 0) return first_frame(began);
    if (argc == 2 && std::strcmp(argv[1], "decode") == 0) return decode();
    std::fprintf(stderr, "usage: first_frame game | decode\n");
    return 2;
}
