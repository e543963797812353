#include "engine/backends/sdl/sdl_window.h"

#include <algorithm>
#include <cstring>

#include "engine/backends/sdl/gl_probe.h"

namespace tiara::sdl {
namespace {

// Room left for the title bar, borders and panels when fitting the window to the screen.
constexpr int screen_margin_x = 40;
constexpr int screen_margin_y = 80;

bool is_headless_driver(const char* name) {
    return name && (std::strcmp(name, "dummy") == 0 || std::strcmp(name, "offscreen") == 0);
}

// The GPU renderer where a GPU draws, SDL's software one otherwise. A renderer named in
// SDL_RENDER_DRIVER is taken as asked.
RendererPtr make_renderer(SDL_Window* window) {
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
    return renderer;
}

}  // namespace

Result<std::unique_ptr<SdlWindow>> SdlWindow::open(const std::string& title, Size size) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return Error(std::string("no display to open a window on (") + SDL_GetError() + ")");
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    int width = std::max(1, static_cast<int>(size.width)), height = std::max(1, static_cast<int>(size.height));
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        const float w = static_cast<float>(width), h = static_cast<float>(height);
        const float fit = std::min({1.0f, static_cast<float>(usable.w - screen_margin_x) / w,
                                    static_cast<float>(usable.h - screen_margin_y) / h});
        if (fit > 0 && fit < 1) {
            width = std::max(1, static_cast<int>(w * fit));
            height = std::max(1, static_cast<int>(h * fit));
        }
    }
    w->window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!w->window_) return Error(std::string("cannot open a window (") + SDL_GetError() + ")");
    SDL_SetWindowMinimumSize(w->window_.get(), 1, 1);
    w->renderer_ = make_renderer(w->window_.get());
    if (!w->renderer_) return Error(std::string("cannot create a renderer (") + SDL_GetError() + ")");
    SDL_RendererInfo info;
    const bool known = SDL_GetRendererInfo(w->renderer_.get(), &info) == 0;
    w->software_ = known && (info.flags & SDL_RENDERER_SOFTWARE);
    // The software renderer reports the vsync it was asked for, but its window surface's
    // presents never wait.
    w->vsync_ = known && (info.flags & SDL_RENDERER_PRESENTVSYNC) && !w->software_;
    SDL_SetRenderDrawBlendMode(w->renderer_.get(), SDL_BLENDMODE_BLEND);
    return w;
}

SdlWindow::~SdlWindow() {
    renderer_.reset();
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::on_display() { return !is_headless_driver(SDL_GetCurrentVideoDriver()); }

std::string SdlWindow::renderer_name() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer_.get(), &info) == 0 ? info.name : "unknown";
}

SDL_Surface* SdlWindow::software_surface() const {
    // The software renderer takes the window's surface, and takes it anew after a resize.
    return software_ ? SDL_GetWindowSurface(window_.get()) : nullptr;
}

Size SdlWindow::window_size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_.get(), &w, &h);
    return {float(w), float(h)};
}

Size SdlWindow::drawable_size() const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_.get(), &w, &h) != 0) SDL_GetWindowSize(window_.get(), &w, &h);
    return {float(w), float(h)};
}

Vec2 SdlWindow::to_pixels(Vec2 p) const {
    const Size win = window_size(), px = drawable_size();
    if (win.width <= 0 || win.height <= 0) return p;
    return {p.x * px.width / win.width, p.y * px.height / win.height};
}

void SdlWindow::toggle_fullscreen() {
    fullscreen_ = !fullscreen_;
    SDL_SetWindowFullscreen(window_.get(), fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

}  // namespace tiara::sdl
