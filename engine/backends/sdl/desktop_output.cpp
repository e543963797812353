// The desktop's window output (window_output.h): the GPU renderer where a GPU draws, SDL's
// software renderer otherwise.
#include <memory>
#include <string>

#include "engine/backends/sdl/gl_probe.h"
#include "engine/backends/sdl/renderer_output.h"

namespace tiara::sdl {

Result<std::unique_ptr<WindowOutput>> open_output(SDL_Window* window) {
    // SDL's software renderer would otherwise present its window surface through GL, which
    // costs about half a core on a software rasteriser; the window surface itself is cheap.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const bool chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    RendererPtr renderer;
    if (chosen || !gl_known_to_be_software()) {
        renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
        if (renderer && !chosen && gl_renderer_is_software(renderer.get())) renderer.reset();
    }
    if (!renderer) renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) return Error(std::string("cannot create a renderer (") + SDL_GetError() + ")");
    return std::unique_ptr<WindowOutput>(std::make_unique<RendererOutput>(window, std::move(renderer)));
}

}  // namespace tiara::sdl
