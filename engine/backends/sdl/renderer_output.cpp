/*
 * Shows a window's frame through its SDL renderer. Whether that is the software renderer is
 * settled once, at construction, and decides both if the window's surface is offered for direct
 * drawing and if damaged rectangles can be shown alone.
 */
#include "engine/backends/sdl/renderer_output.h"

namespace tiara::sdl {

bool is_software(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// The last initializer asks the member, because the parameter has been moved from by then.
RendererOutput::RendererOutput(SDL_Window* window, RendererPtr renderer)
    : window_(window), renderer_(std::move(renderer)), software_(is_software(renderer_.get())) {}

SDL_Surface* RendererOutput::software_surface() const {
    // The software renderer takes the window's surface, and takes it anew after a resize.
    return software_ ? SDL_GetWindowSurface(window_) : nullptr;
}

void RendererOutput::present(const std::vector<SDL_Rect>& damage, bool whole) {
    if (software_ && !whole)
        SDL_UpdateWindowSurfaceRects(window_, damage.data(), static_cast<int>(damage.size()));
    else
        SDL_RenderPresent(renderer_.get());
}

Size RendererOutput::drawable_size() const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_.get(), &w, &h) != 0) SDL_GetWindowSize(window_, &w, &h);
    return {float(w), float(h)};
}

}  // namespace tiara::sdl
