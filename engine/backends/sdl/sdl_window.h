// The desktop window and its renderer: the GPU renderer where a GPU draws, SDL's software
// renderer otherwise. Sizes are in window units (what the mouse reports) and in drawable pixels
// (what the renderer draws; larger on high-DPI screens).
#pragma once

#include <memory>
#include <string>

#include <SDL.h>

#include "engine/backends/sdl/sdl_handles.h"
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
    SDL_Renderer* renderer() const { return renderer_.get(); }
    std::uint32_t id() const { return SDL_GetWindowID(window_.get()); }
    // The renderer's name ("opengl", "software", ...) and whether presenting waits for the display.
    std::string renderer_name() const;
    bool vsync() const { return vsync_; }
    // What SDL's software renderer draws onto (the window's own surface); null for a GPU one.
    SDL_Surface* software_surface() const;

    Size window_size() const;
    Size drawable_size() const;
    // Window units to drawable pixels.
    Vec2 to_pixels(Vec2 window_point) const;

    void set_title(const std::string& title) { SDL_SetWindowTitle(window_.get(), title.c_str()); }
    void toggle_fullscreen();

private:
    SdlWindow() = default;

    WindowPtr window_;
    RendererPtr renderer_;
    bool vsync_ = false;
    bool software_ = false;
    bool fullscreen_ = false;
};

}  // namespace tiara::sdl
