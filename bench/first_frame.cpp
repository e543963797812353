// Start-up of the desktop game, in a fresh process each time (bench/desktop_costs.sh runs it
// under Xvfb beside bench/empty_window). Prints one figure, in milliseconds, as its last line:
//   first_frame game     from the start of main to the loading screen's first present
//   first_frame decode   reading and decoding every image the loading screen names, alone
#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "apps/window/window_session.h"
#include "bench/loading_screen_images.h"
#include "engine/textures/png_codec.h"
#include "engine/backends/sdl/sdl_handles.h"

namespace {

using namespace tiara;

double seconds_now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

int first_frame(double began) {
    app::AppOptions options;
    options.assets = TIARA_ASSET_DIR;
    Result<std::unique_ptr<sdl::SdlWindow>> window = app::WindowSession::open_window(options);
    if (!window) {
        std::fprintf(stderr, "first_frame: %s\n", window.error().message().c_str());
        return 1;
    }
    Result<std::unique_ptr<app::WindowSession>> session = app::WindowSession::start(options, std::move(window).value());
    if (!session) {
        std::fprintf(stderr, "first_frame: %s\n", session.error().message().c_str());
        return 1;
    }
    if (!(*session)->frame()) return 1;
    std::printf("%.2f\n", (seconds_now() - began) * 1000);
    return 0;
}

int decode() {
    const std::set<std::string> names = bench::loading_screen_images();
    FolderAssetSource assets(TIARA_ASSET_DIR);
    std::vector<DecodedPng> decoded;
    const double began = seconds_now();
    for (const std::string& name : names) {
        Result<Bytes> bytes = static_cast<const AssetSource&>(assets).read(name);
        if (!bytes) return 1;
        Result<DecodedPng> png = decode_png(*bytes);
        if (!png) return 1;
        decoded.push_back(std::move(*png));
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
