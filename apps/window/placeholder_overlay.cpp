/*
 * Keeps a map of the slots now showing and paints them as labelled boxes. Host requests come in
 * through take(), which turns them into show and hide calls; these edit the map and raise a change
 * counter. The session compares that counter and areas() with the last frame's to decide what to
 * redraw, then calls draw() for the damaged parts. Time is passed in by the caller, and a page's
 * expiry is worked out from it on reading, so all calls must use the same clock.
 */
#include "apps/window/placeholder_overlay.h"

#include <algorithm>
#include <cmath>

#include "apps/window/bitmap_font.h"
#include "engine/render/soft/placement.h"

namespace tiara::app {
namespace {

using Slot = PlaceholderOverlay::Slot;

bool is_box(Slot s) {
    return s == Slot::box_top || s == Slot::box_center || s == Slot::box_bottom || s == Slot::box_left || s == Slot::box_right;
}

bool is_banner(Slot s) { return s == Slot::banner_top || s == Slot::banner_bottom; }

}  // namespace

// y grows upwards, so a slot at the top has the large y: banner_top starts at 928 and ends at
// 1024. box_top starts at 1024 - 120 - 250 = 654 and ends at 904, which leaves 120 units above it,
// as box_bottom leaves below.
Rect PlaceholderOverlay::slot_rect(Slot slot) {
    switch (slot) {
        case Slot::banner_top: return {0, 1024 - 96, 768, 96};
        case Slot::banner_bottom: return {0, 0, 768, 96};
        case Slot::box_top: return {234, 1024 - 120 - 250, 300, 250};
        case Slot::box_center: return {234, 387, 300, 250};
        case Slot::box_bottom: return {234, 120, 300, 250};
        case Slot::box_left: return {20, 387, 300, 250};
        case Slot::box_right: return {448, 387, 300, 250};
        case Slot::page: return {0, 0, 768, 1024};
    }
    return {};
}

namespace {

// The output pixels a design rectangle touches.
SDL_Rect output_area(const soft::OutputMapping& mapping, const Rect& r) {
    // The design's y points up and the output's down, so the top left pixel comes from max_y and
    // the bottom right one from y. Rounding goes outwards to take in partly covered pixels: from
    // 10.3 to 20.2 becomes 10 to 21, a width of 11.
    const Vec2 tl = mapping.to_pixels({r.x, r.max_y()}), br = mapping.to_pixels({r.max_x(), r.y});
    const int x0 = static_cast<int>(std::floor(tl.x)), y0 = static_cast<int>(std::floor(tl.y));
    return {x0, y0, static_cast<int>(std::ceil(br.x)) - x0, static_cast<int>(std::ceil(br.y)) - y0};
}

// The output pixels a slot's backing covers: a page covers the whole screen, the letterbox's bars
// too, as the phone's full-screen pages do (as far past the design as any output reaches); the
// others their place on the design.
SDL_Rect backing_area(const soft::OutputMapping& mapping, PlaceholderOverlay::Slot slot) {
    constexpr float beyond = 8192;
    if (slot == PlaceholderOverlay::Slot::page) return output_area(mapping, {-beyond, -beyond, 768 + 2 * beyond, 1024 + 2 * beyond});
    return output_area(mapping, PlaceholderOverlay::slot_rect(slot));
}

}  // namespace

void PlaceholderOverlay::take(host::HostMethod method, double now) {
    using host::HostMethod;
    switch (method) {
        case HostMethod::show_banner_top: show(Slot::banner_top, "BANNER AD (TOP)", now); break;
        case HostMethod::show_banner_bottom: show(Slot::banner_bottom, "BANNER AD (BOTTOM)", now); break;
        // This request names no edge, so the place comes from what hide_banners() put aside.
        case HostMethod::show_banner: show_banner_again(now); break;
        case HostMethod::hide_banner: hide_banners(); break;
        case HostMethod::show_box_portrait_top: show(Slot::box_top, "BOX AD", now); break;
        case HostMethod::show_box_portrait_center: show(Slot::box_center, "BOX AD", now); break;
        case HostMethod::show_box_portrait_bottom: show(Slot::box_bottom, "BOX AD", now); break;
        case HostMethod::show_box_landscape_left: show(Slot::box_left, "BOX AD", now); break;
        case HostMethod::show_box_landscape_right: show(Slot::box_right, "BOX AD", now); break;
        case HostMethod::hide_box: hide_boxes(); break;
        case HostMethod::show_interstitial: show(Slot::page, "INTERSTITIAL - TAP TO CLOSE", now); break;
        case HostMethod::show_cross_promotion: show(Slot::page, "CROSS PROMOTION - TAP TO CLOSE", now); break;
        case HostMethod::show_more_games: show(Slot::page, "MORE GAMES PAGE - TAP TO CLOSE", now); break;
        case HostMethod::show_video: show(Slot::page, "REWARDED VIDEO - TAP TO CLOSE", now); break;
        case HostMethod::coppa_active: break;
    }
}

void PlaceholderOverlay::show(Slot slot, const std::string& label, double now) {
    if (is_box(slot)) hide_boxes();
    // A newly shown banner makes the remembered ones stale; kept, they would come back beside it
    // at the next show_banner.
    if (is_banner(slot)) hidden_banners_.clear();
    // Showing a slot that is already up replaces its label and restarts its time, so a second page
    // gets its full page_seconds.
    shown_[slot] = {label, now};
    ++changes_;
}

void PlaceholderOverlay::hide_banners() {
    for (Slot s : {Slot::banner_top, Slot::banner_bottom}) {
        auto it = shown_.find(s);
        if (it == shown_.end()) continue;
        // Copied before the erase, which ends the iterator's life. Hiding twice is harmless to the
        // memory: the second call finds nothing in shown_ and leaves the remembered banner as it
        // is.
        hidden_banners_[s] = it->second;
        shown_.erase(it);
        ++changes_;
    }
}

void PlaceholderOverlay::hide_boxes() {
    for (auto it = shown_.begin(); it != shown_.end();) {
        if (!is_box(it->first)) {
            ++it;
            continue;
        }
        // erase() returns the next entry, so the loop must not step on by itself here.
        it = shown_.erase(it);
        ++changes_;
    }
}

void PlaceholderOverlay::show_banner_again(double now) {
    // The label is kept but the time is new. If both banners were hidden, both return.
    for (auto& [slot, shown] : hidden_banners_) shown_[slot] = {shown.label, now};
    if (!hidden_banners_.empty()) ++changes_;
    hidden_banners_.clear();
}

bool PlaceholderOverlay::page_open(double now) const {
    auto it = shown_.find(Slot::page);
    // An expired page stays in the map and merely stops counting as open: shown at 10.0, it is
    // open at 12.9 and no longer at 13.0.
    return it != shown_.end() && now - it->second.since < page_seconds;
}

bool PlaceholderOverlay::take_tap(double now) {
    // A page past its time is no longer visible, so the tap is left for the game.
    if (!page_open(now)) return false;
    shown_.erase(Slot::page);
    ++changes_;
    return true;
}

std::vector<SDL_Rect> PlaceholderOverlay::areas(const soft::OutputMapping& mapping, double now) const {
    std::vector<SDL_Rect> out;
    for (const auto& entry : shown_) {
        // The same test as in draw_within(). The two must agree, or the session would redraw the
        // wrong parts of the scene.
        if (entry.first == Slot::page && !page_open(now)) continue;
        out.push_back(backing_area(mapping, entry.first));
    }
    return out;
}

void PlaceholderOverlay::draw(SDL_Renderer* sdl, const soft::OutputMapping& mapping, double now,
                              const std::vector<SDL_Rect>& within) const {
    for (const SDL_Rect& clip : within) {
        SDL_RenderSetClipRect(sdl, &clip);
        draw_within(sdl, mapping, now, clip);
    }
    // The clip belongs to the renderer and would otherwise confine whatever is drawn next.
    SDL_RenderSetClipRect(sdl, nullptr);
}

void PlaceholderOverlay::draw_within(SDL_Renderer* sdl, const soft::OutputMapping& mapping, double now,
                                     const SDL_Rect& clip) const {
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    for (const auto& [slot, shown] : shown_) {
        if (slot == Slot::page && !page_open(now)) continue;
        const Rect r = slot_rect(slot);
        const SDL_Rect area = backing_area(mapping, slot);
        if (!SDL_HasIntersection(&area, &clip)) continue;
        const Vec2 tl = mapping.to_pixels({r.x, r.max_y()}), br = mapping.to_pixels({r.max_x(), r.y});
        // The box keeps its fractions, while `area` is rounded outwards to whole pixels. A page
        // fills `area` to reach the bars, but its border and text still follow the box on the
        // design.
        const SDL_FRect box{tl.x, tl.y, br.x - tl.x, br.y - tl.y};
        // If the 768 units are shown 384 pixels wide, the unit is 0.5 and the border below is 4 *
        // 0.5 = 2 pixels.
        const float unit = box.w / r.width;  // output pixels per design unit
        if (slot == Slot::page) {
            SDL_SetRenderDrawColor(sdl, 40, 20, 60, 225);
            SDL_RenderFillRect(sdl, &area);
        } else {
            SDL_SetRenderDrawColor(sdl, 255, 200, 40, 220);
            SDL_RenderFillRectF(sdl, &box);
        }
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        const float border = std::max(1.0f, 4 * unit);
        const SDL_FRect edges[4] = {{box.x, box.y, box.w, border},
                                    {box.x, box.y + box.h - border, box.w, border},
                                    {box.x, box.y, border, box.h},
                                    {box.x + box.w - border, box.y, border, box.h}};
        SDL_RenderFillRectsF(sdl, edges, 4);

        const std::string lines[2] = {"HOST PLACEHOLDER", shown.label};
        // Both lines fit the box with a margin, and never grow past 5 design units a font pixel.
        // Whole output pixels a font pixel: fractional ones leave gaps that break up the letters.
        const float widest = std::max(BitmapFont::width(lines[0], 1), BitmapFont::width(lines[1], 1));
        const float fit_w = box.w * 0.9f / widest;
        const float fit_h = box.h * 0.8f / (2 * (BitmapFont::glyph_height + 4));
        // For the interstitial page at one pixel per unit, the label has 27 characters and is 161
        // wide. The limits are 5, 691.2 / 161 = 4.29 and 819.2 / 22 = 37.2; the least, rounded
        // down, gives 4. The lower bound of 1 keeps the letters from shrinking to nothing in a
        // small window.
        const float scale = std::max(1.0f, std::floor(std::min({5 * unit, fit_w, fit_h})));
        const float line_height = (BitmapFont::glyph_height + 4) * scale;
        float y = box.y + box.h / 2 - line_height;
        // The black left from the border serves for text on the yellow slots; a page's dark
        // backing needs white.
        if (slot == Slot::page) SDL_SetRenderDrawColor(sdl, 255, 255, 255, 255);
        for (const std::string& line : lines) {
            BitmapFont::draw(sdl, line, box.x + (box.w - BitmapFont::width(line, scale)) / 2, y, scale);
            y += line_height;
        }
    }
}

}  // namespace tiara::app
