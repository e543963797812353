// The bars beside or above and below the design area when the output's shape differs from the
// design's. They show the running screen's world continued past the design area's edges: one
// picture a side (EdgeArt), spanning that edge of the design area (scaled uniformly to its
// length, so that a picture drawn at one pixel a design unit goes on from the backdrop without a
// seam) and reaching outwards as far as it is long; a bar longer still repeats the picture's
// outermost row or column. Without a picture, or where its file is missing or cannot be decoded
// (reported once, by name), a bar is painted in the flat colour. Over the pictures lie the
// frame's veils: an image of one colour laid over the whole design area (a pop-up's dimming)
// darkens the bars as it darkens the game.
//
// Onto a software frame's pixels, which keep them, the bars are drawn again only when what they
// show changes (another screen's pictures, a veil, another output or mapping); through SDL they
// are drawn with every frame drawn.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/backends/sdl/sdl_texture.h"
#include "engine/core/geometry.h"
#include "engine/render/soft/paint.h"

namespace tiara::sdl {

// The asset names of the pictures past the design area's top, bottom, left and right edges; an
// empty name leaves that bar flat.
struct EdgeArt {
    std::string top, bottom, left, right;

    bool operator==(const EdgeArt& o) const {
        return top == o.top && bottom == o.bottom && left == o.left && right == o.right;
    }
    bool operator!=(const EdgeArt& o) const { return !(*this == o); }
};

class Letterbox {
public:
    // Where the pictures come from and what they are decoded for: the renderer's SDL renderer
    // and its token, whether it paints from soft pixels, and a reader of asset files (nothing
    // when a file cannot be read).
    struct Source {
        SDL_Renderer* renderer = nullptr;
        std::weak_ptr<const void> owner;
        bool soft = true;
        std::function<std::optional<Bytes>(const std::string&)> read;
    };
    // Where the design area lies: `viewport` (output pixels, origin top left) shows `design`
    // units, `clip` is its whole pixels, on an output of `width` x `height` pixels.
    struct Layout {
        SDL_FRect viewport{0, 0, 0, 0};
        SDL_Rect clip{0, 0, 0, 0};
        Size design{768, 1024};
        int width = 0, height = 0;
        bool operator==(const Layout& o) const;
    };

    // `colour`: the flat bars' colour, opaque.
    explicit Letterbox(Tint colour) : colour_(colour) {}

    Tint colour() const { return colour_; }
    // The pictures the bars show from the next frame on.
    void show(EdgeArt art) { art_ = std::move(art); }
    const EdgeArt& art() const { return art_; }
    // The pictures the bars were last made with.
    const EdgeArt& made_art() const { return made_art_; }

    // Makes the bars of `layout` with the frame's `veils` (colour and alpha each), decoding the
    // pictures of the bars it has through `source`. Returns whether they show anything else
    // than when last made: a software frame then draws them again.
    bool update(const Layout& layout, const std::vector<Tint>& veils, const Source& source);
    // The bars' rectangles (output pixels); none when the design area fills the output.
    const std::vector<SDL_Rect>& bars() const { return bars_; }
    // Draws the bars' part of `area` (output pixels) onto `out`; returns how many pixels that is.
    std::int64_t draw(const PixelTarget& out, const SDL_Rect& area) const;
    // Draws the bars through `renderer`, leaving its clip rectangle, draw colour and blend mode as
    // they were; returns how many pixels they cover.
    std::int64_t draw(SDL_Renderer* renderer) const;
    // Drawing through another renderer from now on: pictures whose pixels went with the old one
    // are decoded again when next needed.
    void retarget(SDL_Renderer* renderer, const std::shared_ptr<const void>& owner);
    // The memory the decoded pictures hold.
    std::size_t bytes() const;

private:
    enum Side : std::size_t { top, bottom, left, right, sides };
    // One bar: its rectangle, and its picture as the software frame paints it.
    struct Bar {
        SDL_Rect rect{0, 0, 0, 0};
        const SdlTexture* picture = nullptr;  // null: flat
        // Through the picture and its outermost row or column stretched, as paints and as SDL
        // copies (source image pixels onto output pixels).
        Paint far, near;
        // Whether the bar reaches past the picture, and whether the picture hides the flat colour.
        bool stretched = false, covers = false;
        SDL_Rect far_source{0, 0, 0, 0}, near_source{0, 0, 0, 0};
        SDL_FRect far_place{0, 0, 0, 0}, near_place{0, 0, 0, 0};
    };

    static const std::string& name_of(const EdgeArt& art, Side side);
    // The decoded picture `name`, decoding it if need be; null when it cannot be had.
    const SdlTexture* picture(const std::string& name, const Source& source);
    void place(Bar& bar, Side side, const Layout& layout) const;

    Tint colour_;
    EdgeArt art_;
    // What the bars were last made for.
    EdgeArt made_art_;
    Layout layout_;
    std::vector<Tint> veils_;
    bool made_ = false;

    std::array<Bar, sides> bar_of_;
    std::vector<SDL_Rect> bars_;
    std::vector<std::pair<std::string, std::unique_ptr<SdlTexture>>> pictures_;
    std::set<std::string> reported_;
};

}  // namespace tiara::sdl
