/*
 * Draws the director's running scene into a surface in memory and reads it back as single pixels
 * or as a PNG. The surface, SDL's software renderer and the drawer are built in that order, each
 * on the one before. If that fails, the error is kept: render() then does nothing and the PNG
 * calls return it. Those calls render first, while pixel() reads whatever the last render() left.
 */
#include "engine/backends/sdl/frame_capture.h"

#include <algorithm>

#include "engine/backends/sdl/png_codec.h"
#include "engine/backends/sdl/sdl_handles.h"
#include "engine/backends/sdl/sdl_renderer.h"
#include "engine/runtime/director.h"

namespace tiara::sdl {
struct FrameCapture::Impl {
    SurfacePtr surface;
    RendererPtr renderer;
    std::unique_ptr<SdlRenderer> drawer;
    Result<void> made;  // whether the surface and renderer were made
};

FrameCapture::FrameCapture(Size size) : impl_(std::make_unique<Impl>()) {
    const int w = static_cast<int>(size.width), h = static_cast<int>(size.height);
    impl_->surface.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (impl_->surface) impl_->renderer.reset(SDL_CreateSoftwareRenderer(impl_->surface.get()));
    if (!impl_->renderer) {
        impl_->made = Error(std::string("cannot create the offscreen renderer: ") + SDL_GetError());
        return;
    }
    impl_->drawer = std::make_unique<SdlRenderer>(impl_->renderer.get());
}

// The drawer (and its token) goes before the SDL renderer, which frees the textures.
FrameCapture::~FrameCapture() {
    if (!impl_) return;
    impl_->drawer.reset();
    impl_->renderer.reset();
}

void FrameCapture::render(Director& director) {
    if (!impl_->made) return;
    const SDL_Surface& s = *impl_->surface;
    const Size output{static_cast<float>(s.w), static_cast<float>(s.h)};
    Rect fit{0, 0, output.width, output.height};
    // Without a view there is no design size to fit, so the scene gets the whole surface.
    if (const View* view = director.view()) fit = View::show_all_viewport(view->visible_size(), output);
    const SDL_FRect viewport{fit.x, fit.y, fit.width, fit.height};
    // Every shot is drawn whole, whatever the one before showed.
    impl_->drawer->invalidate();
    impl_->drawer->draw_scene(director, viewport, impl_->surface.get());
    // SDL queues draw commands; unless flushed, the pixels read next could lack some of them.
    SDL_RenderFlush(impl_->renderer.get());
}

Color FrameCapture::pixel(int x, int y) const {
    const SDL_Surface* s = impl_->surface.get();
    // With no surface, or outside it, the answer is transparent black.
    if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return {0, 0, 0, 0};
    // The pitch counts bytes and may include padding, so the row is found in bytes before x
    // indexes 32-bit pixels.
    const Uint32 v = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
    Color c;
    SDL_GetRGBA(v, s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

Result<void> FrameCapture::write_png(Director& director, const std::string& path) {
    if (!impl_->made) return impl_->made;
    render(director);
    return sdl::write_png(*impl_->surface, path);
}

Result<Bytes> FrameCapture::png(Director& director) {
    if (!impl_->made) return impl_->made.error();
    render(director);
    return encode_png(*impl_->surface);
}

}  // namespace tiara::sdl
