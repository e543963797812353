// The page's canvas drawn without WebGL (browser build only), for where the page's WebGL is a
// software rasteriser: the software renderer, and SDL's software renderer for what a runner
// draws over the frame, draw onto a surface of the canvas's size, and present() puts the
// rectangles that changed onto the canvas's 2D context. A rectangle redrawn costs its own pixels
// only, where WebGL would draw the whole frame and then read it back for the page.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <SDL.h>

#include "engine/backends/sdl/sdl_handles.h"
#include "engine/backends/sdl/window_output.h"
#include "engine/core/result.h"

namespace tiara::sdl {

class CanvasSurface : public WindowOutput {
public:
    // For the page's canvas (Module.canvas, the one SDL's window is). An error when the canvas
    // gives no 2D context (it has a WebGL one) or the surface cannot be made.
    static Result<std::unique_ptr<CanvasSurface>> open();

    // SDL's software renderer drawing onto the surface.
    SDL_Renderer* renderer() const override { return renderer_.get(); }
    // A surface of the canvas's size.
    SDL_Surface* software_surface() const override { return surface_.get(); }
    // Keeps the surface at the canvas's size: once the page has resized the canvas, a new surface
    // with a new renderer (the old renderer's textures go with it). Returns whether they changed.
    // Should no new surface be made, the old one stays.
    bool follow_size() override;
    // Puts `damage` of the surface (all of it when `whole`) onto the canvas, after what the
    // renderer has drawn.
    void present(const std::vector<SDL_Rect>& damage, bool whole) override;
    // The canvas's backing store in pixels, as the page has sized it now (one at least): its new
    // size, before the next frame's follow_size() gives it a new surface.
    Size drawable_size() const override;

private:
    CanvasSurface() = default;
    bool make(SDL_Point size);

    SurfacePtr surface_;
    RendererPtr renderer_;
    // The surface in the canvas's byte order, where present() converts the rectangles it puts.
    std::vector<std::uint32_t> canvas_pixels_;
};

}  // namespace tiara::sdl
