#include "engine/backends/sdl/sdl_renderer.h"

#include "engine/backends/sdl/renderer_output.h"
#include "engine/backends/sdl/surface_pixels.h"
#include "engine/runtime/director.h"

namespace tiara::sdl {

bool SdlRenderer::Output::operator==(const Output& o) const {
    return viewport.x == o.viewport.x && viewport.y == o.viewport.y && viewport.w == o.viewport.w &&
           viewport.h == o.viewport.h && width == o.width && height == o.height;
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, soft::Tint bars) : gpu_(renderer), soft_(bars) {}

void SdlRenderer::invalidate() {
    invalidated_ = true;
    soft_.invalidate();
}

void SdlRenderer::invalidate(const SDL_Rect& area) {
    drawn_over_ = true;
    // Drawn through SDL, the next frame is drawn whole, composited or not.
    if (composited_) soft_.invalidate(to_soft(area));
}

void SdlRenderer::retarget(SDL_Renderer* renderer) {
    gpu_.retarget(renderer);
    invalidate();
}

void SdlRenderer::draw_scene(Director& director, SDL_FRect viewport, SDL_Surface* target) {
    const Size design = director.window_size();
    const Rect view{viewport.x, viewport.y, viewport.w, viewport.h};
    mapping_ = soft::OutputMapping(design, view);
    frame_.clear();
    director.draw(frame_);

    SDL_Renderer* renderer = gpu_.sdl();
    SDL_Rect output{0, 0, 0, 0};
    float scale_x = 0, scale_y = 0;
    SDL_RenderGetScale(renderer, &scale_x, &scale_y);
    SDL_GetRendererOutputSize(renderer, &output.w, &output.h);
    damage_.clear();
    stats_ = RenderStats{};

    // Compositing writes the surface's pixels as SDL's own software renderer would lay them out:
    // only for that renderer, drawing at its own scale onto that very surface.
    soft::PixelTarget out;
    if (target && is_software(renderer) && scale_x == 1 && scale_y == 1 && target->w == output.w && target->h == output.h)
        out = pixels_of(*target);
    if (out.pixels) {
        // What SDL drew there before is not what the software renderer drew.
        if (!composited_) soft_.invalidate();
        soft_.draw(frame_, director.textures(), design, view, out);
        for (const soft::PixelRect& r : soft_.damage()) damage_.push_back(to_sdl(r));
        stats_ = soft_.stats();
        composited_ = true;
        invalidated_ = drawn_over_ = false;
        return;
    }
    const Output now{viewport, output.w, output.h};
    const bool unchanged = drawn_ && !invalidated_ && !drawn_over_ && !composited_ && now == last_output_ &&
                           frame_ == last_frame_ && !soft_.letterbox().new_art();
    if (!unchanged) {
        gpu_.draw(frame_, director.textures(), mapping_, soft_.letterbox());
        damage_ = {output};
        stats_ = gpu_.stats();
    }
    std::swap(frame_, last_frame_);
    last_output_ = now;
    drawn_ = true;
    composited_ = false;
    invalidated_ = drawn_over_ = false;
}

}  // namespace tiara::sdl
