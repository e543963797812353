/*
 * Opens the window with its output and renderer, shows finished frames and converts window units
 * to drawable pixels. open() starts SDL video, fits the size to the screen, then creates the
 * window and, on it, the output, through which renderer, presenting and drawable size are reached.
 * The destructor takes these down in reverse.
 */
#include "engine/backends/sdl/sdl_window.h"

#include <algorithm>
#include <cstring>

#include "engine/backends/sdl/renderer_output.h"

namespace tiara::sdl {
namespace {

// Room left for the title bar, borders and panels when fitting the window to the screen.
constexpr int screen_margin_x = 40;
constexpr int screen_margin_y = 80;

// A null name, which SDL returns while video is not initialised, counts as not headless.
bool is_headless_driver(const char* name) {
    return name && (std::strcmp(name, "dummy") == 0 || std::strcmp(name, "offscreen") == 0);
}

}  // namespace

Result<std::unique_ptr<SdlWindow>> SdlWindow::open(const std::string& title, Size size) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return Error(std::string("no display to open a window on (") + SDL_GetError() + ")");
    // Made only once video has started: from here each early return runs the destructor, which
    // balances the SDL_InitSubSystem above.
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    int width = std::max(1, static_cast<int>(size.width)), height = std::max(1, static_cast<int>(size.height));
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        const float w = static_cast<float>(width), h = static_cast<float>(height);
        // The tighter side decides, and 1 as a ceiling prevents enlarging. Asking for 2000x1000 on
        // a usable 1040x900 gives min(1, 1000/2000, 820/1000) = 0.5, so 1000x500.
        const float fit = std::min({1.0f, static_cast<float>(usable.w - screen_margin_x) / w,
                                    static_cast<float>(usable.h - screen_margin_y) / h});
        // A usable area no larger than the margins gives a fit of 0 or less; the requested size
        // then stays.
        if (fit > 0 && fit < 1) {
            width = std::max(1, static_cast<int>(w * fit));
            height = std::max(1, static_cast<int>(h * fit));
        }
    }
    w->window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!w->window_) return Error(std::string("cannot open a window (") + SDL_GetError() + ")");
    SDL_SetWindowMinimumSize(w->window_.get(), 1, 1);
    Result<std::unique_ptr<WindowOutput>> output = open_output(w->window_.get());
    if (!output) return output.error();
    w->output_ = std::move(*output);
    SDL_RendererInfo info;
    // The software renderer reports the vsync it was asked for, but its window surface's
    // presents never wait.
    w->vsync_ = SDL_GetRendererInfo(w->renderer(), &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) &&
                !is_software(w->renderer());
    SDL_SetRenderDrawBlendMode(w->renderer(), SDL_BLENDMODE_BLEND);
    return w;
}

SdlWindow::~SdlWindow() {
    // Left to the members' own destruction, both would go after the body, when SDL_QuitSubSystem
    // has already run. The output goes first because it was opened on the window.
    output_.reset();
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::on_display() { return !is_headless_driver(SDL_GetCurrentVideoDriver()); }

std::string SdlWindow::renderer_name() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer(), &info) == 0 ? info.name : "unknown";
}

void SdlWindow::present(const std::vector<SDL_Rect>& damage, bool whole) {
    // SDL batches render commands, so those still queued must reach the surface before the output
    // shows it.
    if (!whole) SDL_RenderFlush(renderer());  // draws made through SDL onto the composited surface
    output_->present(damage, whole);
}

Size SdlWindow::window_size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_.get(), &w, &h);
    return {float(w), float(h)};
}

Vec2 SdlWindow::to_pixels(Vec2 p) const {
    const Size win = window_size(), px = drawable_size();
    // Avoids dividing by zero. Otherwise each axis scales by itself: x = 100 in a window 800 wide
    // with 1600 drawable pixels gives 200.
    if (win.width <= 0 || win.height <= 0) return p;
    return {p.x * px.width / win.width, p.y * px.height / win.height};
}

void SdlWindow::toggle_fullscreen() {
    fullscreen_ = !fullscreen_;
    // The desktop kind of fullscreen keeps the display's video mode; 0 returns to a window.
    SDL_SetWindowFullscreen(window_.get(), fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

}  // namespace tiara::sdl
