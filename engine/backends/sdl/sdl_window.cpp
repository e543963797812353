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

#if defined(__EMSCRIPTEN__)
// Whether the page's canvas is drawn in software from the start: SDL_RENDER_DRIVER asks for it,
// or, when it names no renderer, the page's WebGL is a software rasteriser.
bool canvas_in_software() {
    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return chosen ? std::strcmp(chosen, "software") == 0 : gl_known_to_be_software();
}
#else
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
#endif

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
#if defined(__EMSCRIPTEN__)
    // SDL's own software renderer would draw the page at its CSS size: the canvas surface
    // draws at the backing store's, and serves too where WebGL cannot be had.
    constexpr Uint32 gpu = SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
    if (!canvas_in_software()) w->renderer_.reset(SDL_CreateRenderer(w->window_.get(), -1, gpu));
    if (!w->renderer_) {
        Result<std::unique_ptr<CanvasSurface>> canvas = CanvasSurface::open();
        if (!canvas) return canvas.error();
        w->canvas_ = std::move(*canvas);
    }
#else
    w->renderer_ = make_renderer(w->window_.get());
    if (!w->renderer_) return Error(std::string("cannot create a renderer (") + SDL_GetError() + ")");
#endif
    SDL_RendererInfo info;
    const bool known = SDL_GetRendererInfo(w->renderer(), &info) == 0;
    w->software_ = known && (info.flags & SDL_RENDERER_SOFTWARE);
    // The software renderer reports the vsync it was asked for, but its window surface's
    // presents never wait.
    w->vsync_ = known && (info.flags & SDL_RENDERER_PRESENTVSYNC) && !w->software_;
    SDL_SetRenderDrawBlendMode(w->renderer(), SDL_BLENDMODE_BLEND);
    return w;
}

SdlWindow::~SdlWindow() {
#if defined(__EMSCRIPTEN__)
    canvas_.reset();
#endif
    renderer_.reset();
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::on_display() { return !is_headless_driver(SDL_GetCurrentVideoDriver()); }

SDL_Renderer* SdlWindow::renderer() const {
#if defined(__EMSCRIPTEN__)
    if (canvas_) return canvas_->renderer();
#endif
    return renderer_.get();
}

std::string SdlWindow::renderer_name() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer(), &info) == 0 ? info.name : "unknown";
}

SDL_Surface* SdlWindow::software_surface() const {
#if defined(__EMSCRIPTEN__)
    if (canvas_) return canvas_->surface();
#endif
    // The software renderer takes the window's surface, and takes it anew after a resize.
    return software_ ? SDL_GetWindowSurface(window_.get()) : nullptr;
}

bool SdlWindow::follow_size() {
#if defined(__EMSCRIPTEN__)
    if (canvas_) return canvas_->fit();
#endif
    return false;
}

void SdlWindow::present(const std::vector<SDL_Rect>& damage, bool whole) {
    if (!whole) SDL_RenderFlush(renderer());  // draws made through SDL onto the composited surface
#if defined(__EMSCRIPTEN__)
    if (canvas_) {
        const SDL_Surface& surface = *canvas_->surface();
        canvas_->present(whole ? std::vector<SDL_Rect>{{0, 0, surface.w, surface.h}} : damage);
        return;
    }
#endif
    if (software_ && !whole)
        SDL_UpdateWindowSurfaceRects(window_.get(), damage.data(), static_cast<int>(damage.size()));
    else
        SDL_RenderPresent(renderer());
}

Size SdlWindow::window_size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_.get(), &w, &h);
    return {float(w), float(h)};
}

Size SdlWindow::drawable_size() const {
#if defined(__EMSCRIPTEN__)
    // The canvas's new size, before the next frame's follow_size() gives it a new surface.
    if (canvas_) {
        const SDL_Point size = CanvasSurface::canvas_size();
        return {float(size.x), float(size.y)};
    }
#endif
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
