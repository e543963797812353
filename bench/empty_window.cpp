// The floor for the desktop runner's costs: an empty 768 x 1024 SDL window presenting 60 frames
// a second the cheapest way SDL offers (its own window surface, no renderer, no GL), sleeping
// between presents. Prints one figure:
//   empty_window first-present          milliseconds from the start of main to the first present
//   empty_window idle SECONDS           percent of a core used while presenting for SECONDS
//   empty_window copy SECONDS FRACTION  the same, each frame first copying FRACTION of the
//                                       window (whole rows) from a picture of its size and
//                                       presenting only that: the least a frame that changes
//                                       that much of the window can cost in software
// bench/desktop_costs.sh runs it beside the game under Xvfb.
#include <SDL.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

double seconds_now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

double cpu_seconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

int fail(const char* what) {
    std::fprintf(stderr, "empty_window: %s: %s\n", what, SDL_GetError());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const double began = seconds_now();
    const bool first_present = argc == 2 && std::strcmp(argv[1], "first-present") == 0;
    const bool idle = argc == 3 && std::strcmp(argv[1], "idle") == 0;
    const bool copy = argc == 4 && std::strcmp(argv[1], "copy") == 0;
    if (!first_present && !idle && !copy) {
        std::fprintf(stderr, "usage: empty_window first-present | idle SECONDS | copy SECONDS FRACTION\n");
        return 2;
    }
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return fail("no video");
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 768, 1024, 0);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!surface) return fail("no window surface");
    if (surface->format->BytesPerPixel != 4) return fail("a window surface of other than 4 bytes a pixel");
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 40, 40, 40));
    if (SDL_UpdateWindowSurface(window) != 0) return fail("no present");
    if (first_present) {
        std::printf("%.2f\n", (seconds_now() - began) * 1000);
    } else {
        const double interval = 1.0 / 60, length = std::atof(argv[2]);
        // The copied rows, and a picture of the window's size to copy them from.
        const double fraction = copy ? std::clamp(std::atof(argv[3]), 0.0, 1.0) : 0;
        const SDL_Rect band{0, 0, surface->w, static_cast<int>(surface->h * fraction)};
        std::vector<Uint32> picture(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h));
        for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<Uint32>(i * 2654435761u);
        const double cpu_start = cpu_seconds(), start = seconds_now();
        double next = start + interval;
        for (SDL_Event event; seconds_now() - start < length; next += interval) {
            while (SDL_PollEvent(&event)) {
            }
            if (copy) {
                for (int y = 0; y < band.h; ++y)
                    std::memcpy(static_cast<Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch,
                                picture.data() + static_cast<std::ptrdiff_t>(y) * surface->w, static_cast<std::size_t>(band.w) * 4);
                SDL_UpdateWindowSurfaceRects(window, &band, 1);
            } else {
                SDL_UpdateWindowSurface(window);
            }
            const double wait = next - seconds_now();
            if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000));
        }
        std::printf("%.2f\n", (cpu_seconds() - cpu_start) / (seconds_now() - start) * 100);
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
