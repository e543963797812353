// The desktop window and what it draws on (window_output.h): the GPU renderer where a GPU draws,
// SDL's software renderer otherwise. Sizes are in window units (what the mouse reports) and in
// drawable pixels (what the renderer draws; larger on high-DPI screens). In a browser the window
// is the page's canvas: WebGL where a GPU draws it, else a CanvasSurface drawn in software.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/backends/sdl/sdl_handles.h"
#include "engine/backends/sdl/window_output.h"
#include "engine/core/geometry.h"
#include "engine/core/result.h"

namespace tiara::sdl {

class SdlWindow {
public:
    // Opens a resizable window of about `size` (shrunk, keeping its shape, to fit the screen).
    // Fails when there is no video driver or no renderer. SDL's dummy and offscreen drivers open
    // windows too (tests use them): see on_display().
    static Result<std::unique_ptr<SdlWindow>> open(const std::string& title, Size size);
    // False on SDL's dummy and offscreen drivers, whose windows nobody sees. Video must be open.
    static bool on_display();
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* window() const { return window_.get(); }
    // May change at follow_size().
    SDL_Renderer* renderer() const { return output_->renderer(); }
    std::uint32_t id() const { return SDL_GetWindowID(window_.get()); }
    // The renderer's name ("opengl", "software", ...) and whether presenting waits for the display.
    std::string renderer_name() const;
    bool vsync() const { return vsync_; }
    // What SDL's software renderer draws onto (the window's own surface, or the canvas's); null
    // for a GPU one.
    SDL_Surface* software_surface() const { return output_->software_surface(); }
    // Keeps the renderer at the window's size before a frame is drawn. True when that took a new
    // renderer (SdlRenderer::retarget): a canvas drawn in software gets a new surface and renderer
    // once the page resizes it.
    bool follow_size() { return output_->follow_size(); }
    // Shows what the renderer drew: only `damage` (drawable pixels) where that is all that
    // changed and the output can show parts, otherwise the whole frame.
    void present(const std::vector<SDL_Rect>& damage, bool whole);

    Size window_size() const;
    Size drawable_size() const { return output_->drawable_size(); }
    // Window units to drawable pixels.
    Vec2 to_pixels(Vec2 window_point) const;

    void set_title(const std::string& title) { SDL_SetWindowTitle(window_.get(), title.c_str()); }
    void toggle_fullscreen();

private:
    SdlWindow() = default;

    WindowPtr window_;
    std::unique_ptr<WindowOutput> output_;  // goes before the window
    bool vsync_ = false;
    bool fullscreen_ = false;
};

}  // namespace tiara::sdl
