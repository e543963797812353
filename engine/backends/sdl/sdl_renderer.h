// Draws the engine's scene on an SDL renderer's output: where that output is a software
// surface the compositor can write (SDL's software renderer on a window's surface, a page's
// canvas, an offscreen surface), the software renderer (engine/render/soft/) draws straight into
// its pixels, only where the frame differs from the one before; otherwise the frame goes through
// SDL (GpuRenderer), and one that hands over exactly what the last one did is not drawn again.
// The design area is mapped onto a viewport of the output with uniform scale; nothing is drawn
// outside it but the letterbox's bars.
#pragma once

#include <utility>
#include <vector>

#include <SDL.h>

#include "engine/backends/sdl/gpu_renderer.h"
#include "engine/core/geometry.h"
#include "engine/render/recorded_frame.h"
#include "engine/render/render_stats.h"
#include "engine/render/soft/placement.h"
#include "engine/render/soft/soft_renderer.h"

namespace tiara {
class Director;
}  // namespace tiara

namespace tiara::sdl {

class SdlRenderer {
public:
    // `renderer` is not owned and must outlive this object (or be replaced through retarget).
    // `bars`: the letterbox's flat colour, where no edge art is shown.
    explicit SdlRenderer(SDL_Renderer* renderer, soft::Tint bars = soft::Tint{0, 0, 0, 255});
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Draws the running scene with the design area (of the director's view) on `viewport`, in
    // output pixels with origin top left: black where no image covers it, the letterbox's bars
    // around it (engine/render/soft/letterbox.h). `target`, when given, is the surface the software renderer
    // draws onto: the frame is then composited onto its pixels, when SDL's software renderer
    // draws that very surface at its own scale. damage() tells what changed.
    void draw_scene(Director& director, SDL_FRect viewport, SDL_Surface* target = nullptr);
    // The next draw_scene draws the whole output, changed or not: what it showed was lost or
    // drawn over (the window uncovered, resized, something drawn on top).
    void invalidate();
    // The next draw_scene draws `area` (output pixels) again, changed or not: something was
    // drawn over it. Through SDL, that is the whole output.
    void invalidate(const SDL_Rect& area);
    // Draws through `renderer` from now on, the one it drew through having been destroyed (a
    // canvas's renderer replaced with its surface). Images decoded for software are kept; the
    // next draw_scene draws the whole output.
    void retarget(SDL_Renderer* renderer);
    // Where the last draw_scene changed the output (output pixels); empty when it drew nothing.
    const std::vector<SDL_Rect>& damage() const { return damage_; }
    // Whether the last draw_scene composited onto the target's pixels rather than through SDL.
    bool composited() const { return composited_; }
    // What the letterbox's bars show from the next draw_scene on: the running screen's edge art.
    void show_edges(soft::EdgeArt art) { soft_.letterbox().show(std::move(art)); }

    // The mapping of the last draw_scene, for what a runner draws over the frame.
    const soft::OutputMapping& mapping() const { return mapping_; }
    SDL_Renderer* sdl() const { return gpu_.sdl(); }

    // Of the last draw_scene, by whichever way it drew; all 0 when it drew nothing.
    const RenderStats& stats() const { return stats_; }
    // The memory held besides the images: the software renderer's backdrop picture, the edge art.
    std::size_t held_bytes() const { return soft_.held_bytes(); }

private:
    // What the output was drawn for last through SDL; another one means drawing it all again.
    struct Output {
        SDL_FRect viewport{0, 0, 0, 0};
        int width = 0, height = 0;
        bool operator==(const Output& o) const;
    };

    GpuRenderer gpu_;
    soft::SoftRenderer soft_;
    soft::OutputMapping mapping_;
    RenderStats stats_;
    RecordedFrame frame_, last_frame_;
    Output last_output_;
    bool drawn_ = false;  // through SDL: last_frame_ shows what the output holds
    bool invalidated_ = false;
    bool drawn_over_ = false;
    bool composited_ = false;
    std::vector<SDL_Rect> damage_;
};

}  // namespace tiara::sdl
