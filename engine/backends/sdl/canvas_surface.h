// The page's canvas drawn without WebGL (browser build only), for where the page's WebGL is a
// software rasteriser: the engine's compositor, and SDL's software renderer for whatever it
// cannot composite, draw onto a surface of the canvas's size, and present() puts the rectangles
// that changed onto the canvas's 2D context. A rectangle redrawn costs its own pixels only, where
// WebGL would draw the whole frame and then read it back for the page.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <SDL.h>

#include "engine/backends/sdl/sdl_handles.h"
#include "engine/core/result.h"

namespace tiara::sdl {

class CanvasSurface {
public:
    // For the page's canvas (Module.canvas, the one SDL's window is). An error when the canvas
    // gives no 2D context (it has a WebGL one) or the surface cannot be made.
    static Result<std::unique_ptr<CanvasSurface>> open();

    SDL_Surface* surface() const { return surface_.get(); }
    // SDL's software renderer drawing onto surface().
    SDL_Renderer* renderer() const { return renderer_.get(); }
    // The canvas's backing store in pixels, as the page has sized it now (one at least).
    static SDL_Point canvas_size();

    // Keeps the surface at the canvas's size: once the page has resized the canvas, a new surface
    // with a new renderer (the old renderer's textures go with it). Returns whether they changed.
    // Should no new surface be made, the old one stays.
    bool fit();
    // Puts `rects` of the surface onto the canvas, after what the renderer has drawn.
    void present(const std::vector<SDL_Rect>& rects);

private:
    CanvasSurface() = default;
    bool make(SDL_Point size);

    SurfacePtr surface_;
    RendererPtr renderer_;
    // The surface in the canvas's byte order, where present() converts the rectangles it puts.
    std::vector<std::uint32_t> canvas_pixels_;
};

}  // namespace tiara::sdl
