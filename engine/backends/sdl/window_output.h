// What a window's frames are drawn on and shown from: on the desktop, and in a browser with
// WebGL, the window's own SDL renderer (RendererOutput); in a browser without a GPU, the page's
// canvas drawn in software (CanvasSurface).
#pragma once

#include <memory>
#include <vector>

#include <SDL.h>

#include "engine/core/geometry.h"
#include "engine/core/result.h"

namespace tiara::sdl {

class WindowOutput {
public:
    virtual ~WindowOutput() = default;

    // What the frame is drawn through; may change at follow_size().
    virtual SDL_Renderer* renderer() const = 0;
    // What SDL's software renderer draws onto (the window's own surface, the canvas's); null for
    // a GPU renderer.
    virtual SDL_Surface* software_surface() const = 0;
    // Keeps the output at the window's size before a frame is drawn; true when that took a new
    // renderer.
    virtual bool follow_size() { return false; }
    // Shows what the renderer drew: only `damage` (drawable pixels) where the output can show
    // parts and that is all that changed, otherwise the whole frame.
    virtual void present(const std::vector<SDL_Rect>& damage, bool whole) = 0;
    // The pixels drawn on, as large as the window shows them.
    virtual Size drawable_size() const = 0;
};

// The output for `window`, as the platform draws one: the GPU renderer where a GPU draws, SDL's
// software renderer (or the page's canvas) otherwise; a renderer named in SDL_RENDER_DRIVER is
// taken as asked. Defined in desktop_output.cpp and, for the browser build, page_output.cpp.
Result<std::unique_ptr<WindowOutput>> open_output(SDL_Window* window);

}  // namespace tiara::sdl
