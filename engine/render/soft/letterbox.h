// The bars beside or above and below the design area when the output's shape differs from the
// design's. They show the running screen's world continued past the design area's edges: one
// picture a side (EdgeArt), spanning that edge of the design area (scaled uniformly to its
// length, so that a picture drawn at one pixel a design unit goes on from the backdrop without a
// seam) and reaching outwards as far as it is long; a bar longer still repeats the picture's
// outermost row or column. Without a picture, or where its file is missing or cannot be decoded
// (reported once, by name), a bar is flat in the letterbox's colour. Over the pictures lie the
// frame's veils: an image of one colour laid over the whole design area (a pop-up's dimming)
// darkens the bars as it darkens the game.
//
// The pictures are decoded here, for both ways of drawing: the software renderer paints the bars
// into its output's pixels, which keep them, so it draws them again only when what they show
// changes (another screen's pictures, a veil, another output or mapping); SDL's drawing
// (backends/sdl/letterbox_textures.h) copies the same pictures where bars() says.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/result.h"
#include "engine/render/soft/compositor.h"
#include "engine/render/soft/paint.h"
#include "engine/render/soft/pixel_rect.h"
#include "engine/render/soft/placement.h"
#include "engine/render/soft/soft_texture.h"
#include "engine/textures/asset_source.h"

namespace tiara::soft {

// The asset names of the pictures past the design area's top, bottom, left and right edges; an
// empty name leaves that bar flat.
struct EdgeArt {
    std::string top, bottom, left, right;

    bool operator==(const EdgeArt& o) const {
        return top == o.top && bottom == o.bottom && left == o.left && right == o.right;
    }
    bool operator!=(const EdgeArt& o) const { return !(*this == o); }
};

// The veil `placed` lays over the bars: its image's one colour, at the quad's opacity, when it
// stands upright over the whole of `clip` (the design area's pixels); nothing otherwise.
std::optional<Tint> veil_of(const Placement& placed, const PixelRect& clip, Tint colour, std::uint8_t opacity);

class Letterbox {
public:
    // Reads an asset file by name.
    using FileReader = std::function<Result<Bytes>(const std::string&)>;

    // One bar: its output pixels and, with a picture, where the picture and its stretched
    // outermost row or column land (image pixels onto output pixels, origin top left).
    struct Bar {
        PixelRect rect;
        const SoftImage* picture = nullptr;  // null: flat
        std::uint64_t picture_id = 0;
        PixelRect near_source, far_source;
        Rect near_place, far_place;
        // Whether the bar reaches past the picture, and whether the picture hides the flat colour.
        bool stretched = false, covers = false;
        Paint near, far;  // the same as the software renderer paints them
    };

    // `colour`: the flat bars' colour, opaque.
    explicit Letterbox(Tint colour) : colour_(colour) {}

    Tint colour() const { return colour_; }
    // The pictures the bars show from the next update on.
    void show(EdgeArt art) { art_ = std::move(art); }
    const EdgeArt& art() const { return art_; }
    // Whether the next update has other pictures to show than the last made.
    bool new_art() const { return art_ != made_art_; }

    // Makes the bars of `mapping` on a `width` x `height` output with the frame's `veils`
    // (colour and alpha each, in the order drawn), decoding the pictures of the bars it has.
    // Returns whether they show anything else than when last made.
    bool update(const OutputMapping& mapping, int width, int height, const std::vector<Tint>& veils, const FileReader& read);
    // The bars made, with a rectangle each; none when the design area fills the output.
    const std::vector<Bar>& bars() const { return bars_; }
    const std::vector<Tint>& veils() const { return veils_; }
    // Paints the bars' part of `area` (output pixels) onto `out`; returns how many pixels that is.
    std::int64_t draw(const PixelTarget& out, const PixelRect& area) const;
    // The memory the decoded pictures hold.
    std::size_t bytes() const;

private:
    // The decoded picture `name`, decoding it if need be; null when it cannot be had.
    const SoftTexture* picture(const std::string& name, const FileReader& read);

    Tint colour_;
    EdgeArt art_;
    // What the bars were last made for.
    EdgeArt made_art_;
    OutputMapping mapping_;
    int width_ = 0, height_ = 0;
    std::vector<Tint> veils_;
    bool made_ = false;

    std::vector<Bar> bars_;
    std::vector<std::pair<std::string, std::unique_ptr<SoftTexture>>> pictures_;
    std::set<std::string> reported_;
};

}  // namespace tiara::soft
