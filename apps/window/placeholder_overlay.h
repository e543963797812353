// Labelled stand-ins drawn over the game where a phone's host would show its advertisements:
// a banner strip, a box, and full-screen pages (interstitial, rewarded video, more games). Pages
// cover the whole screen, the letterbox's bars too, briefly and go with a tap or by themselves; the
// game keeps running beneath.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/core/geometry.h"
#include "engine/render/soft/placement.h"
#include "host/host_methods.h"

namespace tiara::app {

class PlaceholderOverlay {
public:
    enum class Slot { banner_top, banner_bottom, box_top, box_center, box_bottom, box_left, box_right, page };

    // How long a page stays up without a tap, in seconds of wall time.
    static constexpr double page_seconds = 3.0;

    // Where a slot lies on the 768 x 1024 design (origin bottom left).
    static Rect slot_rect(Slot slot);

    // What a phone's host would show or hide for the request, from time `now` (seconds);
    // requests that show nothing change nothing.
    void take(host::HostMethod method, double now);
    // Shows `label` in `slot` from time `now`. A box replaces any other box.
    void show(Slot slot, const std::string& label, double now);
    void hide_banners();
    void hide_boxes();
    // Shows the banner slot last hidden, if any.
    void show_banner_again(double now);

    bool page_open(double now) const;
    // A tap while a page is open closes it; returns true when the tap was taken.
    bool take_tap(double now);

    // Draws over the frame through `renderer`, in the design area as `mapping` places it (the
    // frame's own), only within `within` (output pixels): elsewhere the output still shows it
    // from before.
    void draw(SDL_Renderer* renderer, const soft::OutputMapping& mapping, double now,
              const std::vector<SDL_Rect>& within) const;
    // The output pixels draw() covers at `now`; none once nothing shows (an expired page
    // included).
    std::vector<SDL_Rect> areas(const soft::OutputMapping& mapping, double now) const;
    // Counts every change of what shows but a page's expiry, which areas() tells.
    unsigned changes() const { return changes_; }

private:
    // The slots that reach into `clip`.
    void draw_within(SDL_Renderer* renderer, const soft::OutputMapping& mapping, double now, const SDL_Rect& clip) const;

    struct Shown {
        std::string label;
        double since;
    };
    std::map<Slot, Shown> shown_;
    std::map<Slot, Shown> hidden_banners_;
    unsigned changes_ = 0;
};

}  // namespace tiara::app
