// The browser's window output (window_output.h): the page's canvas through WebGL where a GPU
// draws it, else drawn in software (CanvasSurface). SDL's own software renderer would draw the
// page at its CSS size: the canvas surface draws at the backing store's, and serves too where
// WebGL cannot be had.
#include <cstring>
#include <memory>

#include "engine/backends/sdl/canvas_surface.h"
#include "engine/backends/sdl/gl_probe.h"
#include "engine/backends/sdl/renderer_output.h"

namespace tiara::sdl {
namespace {

// Whether the page's canvas is drawn in software from the start: SDL_RENDER_DRIVER asks for it,
// or, when it names no renderer, the page's WebGL is a software rasteriser.
bool canvas_in_software() {
    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return chosen ? std::strcmp(chosen, "software") == 0 : gl_known_to_be_software();
}

}  // namespace

Result<std::unique_ptr<WindowOutput>> open_output(SDL_Window* window) {
    if (!canvas_in_software()) {
        RendererPtr webgl(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
        if (webgl) return std::unique_ptr<WindowOutput>(std::make_unique<RendererOutput>(window, std::move(webgl)));
    }
    Result<std::unique_ptr<CanvasSurface>> canvas = CanvasSurface::open();
    if (!canvas) return canvas.error();
    return std::unique_ptr<WindowOutput>(std::move(*canvas));
}

}  // namespace tiara::sdl
