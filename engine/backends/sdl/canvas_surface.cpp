#include "engine/backends/sdl/canvas_surface.h"

#include <algorithm>
#include <string>

#include <emscripten.h>
#include <emscripten/html5.h>

#include "engine/backends/sdl/surface_pixels.h"
#include "engine/render/soft/canvas_pixels.h"

namespace tiara::sdl {
namespace {

// The canvas SDL's window draws on.
constexpr const char* canvas_target = "#canvas";

// Whether the canvas gives an opaque 2D context (alpha off: the page's compositor then copies it
// without blending).
EM_JS(int, open_canvas_context, (), {
    return Module.canvas.getContext("2d", {alpha: false}) ? 1 : 0;
});

// Puts `count` rectangles (x, y, w, h ints each) of `pixels`, a width x height image in the
// canvas's byte order, onto the canvas. The image is a view of the wasm memory, made again when
// the memory grows or the image moves.
EM_JS(void, put_on_canvas, (const std::uint32_t* pixels, int width, int height, const SDL_Rect* rects, int count), {
    let view = Module.tiaraCanvasView;
    if (!view || view.pixels !== pixels || view.buffer !== HEAPU8.buffer || view.image.width !== width ||
        view.image.height !== height) {
        const bytes = new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4);
        view = Module.tiaraCanvasView = {
            pixels: pixels, buffer: HEAPU8.buffer, image: new ImageData(bytes, width, height),
            context: Module.canvas.getContext("2d"),
        };
    }
    for (let i = 0; i < count; ++i) {
        const r = (rects >> 2) + 4 * i;
        view.context.putImageData(view.image, 0, 0, HEAP32[r], HEAP32[r + 1], HEAP32[r + 2], HEAP32[r + 3]);
    }
});

// The canvas's backing store in pixels (one at least: a surface has a pixel).
SDL_Point canvas_size() {
    SDL_Point size{0, 0};
    emscripten_get_canvas_element_size(canvas_target, &size.x, &size.y);
    return {std::max(1, size.x), std::max(1, size.y)};
}

}  // namespace

Result<std::unique_ptr<CanvasSurface>> CanvasSurface::open() {
    if (!open_canvas_context()) return Error("the canvas gives no 2D context");
    std::unique_ptr<CanvasSurface> canvas(new CanvasSurface());
    if (!canvas->make(canvas_size()))
        return Error(std::string("cannot make the canvas's surface (") + SDL_GetError() + ")");
    return canvas;
}

Size CanvasSurface::drawable_size() const {
    const SDL_Point size = canvas_size();
    return {float(size.x), float(size.y)};
}

bool CanvasSurface::follow_size() {
    const SDL_Point size = canvas_size();
    if (surface_ && surface_->w == size.x && surface_->h == size.y) return false;
    return make(size);
}

bool CanvasSurface::make(SDL_Point size) {
    // The window surface's own layout on the desktop, which the compositor draws onto.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGB888));
    RendererPtr renderer(surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr);
    if (!renderer) return false;
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    renderer_ = std::move(renderer);
    surface_ = std::move(surface);
    canvas_pixels_.assign(static_cast<std::size_t>(surface_->w) * static_cast<std::size_t>(surface_->h), 0);
    return true;
}

void CanvasSurface::present(const std::vector<SDL_Rect>& damage, bool whole) {
    SDL_RenderFlush(renderer_.get());
    const soft::PixelTarget from = pixels_of(*surface_);
    const SDL_Rect all{0, 0, surface_->w, surface_->h};
    const std::vector<SDL_Rect>& rects = whole ? std::vector<SDL_Rect>{all} : damage;
    std::vector<SDL_Rect> put;
    put.reserve(rects.size());
    for (const SDL_Rect& r : rects) {
        SDL_Rect area;
        if (!SDL_IntersectRect(&r, &all, &area)) continue;
        soft::copy_to_canvas_order(from, to_soft(area), canvas_pixels_.data());
        put.push_back(area);
    }
    if (!put.empty())
        put_on_canvas(canvas_pixels_.data(), surface_->w, surface_->h, put.data(), static_cast<int>(put.size()));
}

}  // namespace tiara::sdl
