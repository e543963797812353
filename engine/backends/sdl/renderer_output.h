// A window's own SDL renderer as its output: a GPU renderer, or SDL's software renderer drawing
// onto the window's surface, whose changed parts alone are then shown.
#pragma once

#include "engine/backends/sdl/sdl_handles.h"
#include "engine/backends/sdl/window_output.h"

namespace tiara::sdl {

class RendererOutput : public WindowOutput {
public:
    // `window` is not owned and outlives this output.
    RendererOutput(SDL_Window* window, RendererPtr renderer);

    SDL_Renderer* renderer() const override { return renderer_.get(); }
    SDL_Surface* software_surface() const override;
    void present(const std::vector<SDL_Rect>& damage, bool whole) override;
    Size drawable_size() const override;

private:
    SDL_Window* window_;
    RendererPtr renderer_;
    bool software_ = false;
};

// Whether `renderer` is SDL's software renderer.
bool is_software(SDL_Renderer* renderer);

}  // namespace tiara::sdl
