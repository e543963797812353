/*
 * Maps one host request to a plain value in a single switch and keeps no state. Requests for a
 * full page become a break with its type; banner and box requests become a named slot to show or
 * hide. The rectangles come from PlaceholderOverlay::slot_rect, so a change there moves the page's
 * slots as well.
 */
#include "apps/web/page_placement.h"

#include "apps/window/placeholder_overlay.h"

namespace tiara::web {
namespace {

using Slot = app::PlaceholderOverlay::Slot;

// PagePlacement holds bare pointers, so `type` must outlive the result; the callers below pass
// string literals.
PagePlacement ad_break(const char* type) { return {"break", type, std::nullopt}; }
PagePlacement show(const char* slot, Slot where) {
    return {"show-slot", slot, app::PlaceholderOverlay::slot_rect(where)};
}

}  // namespace

PagePlacement page_placement(host::HostMethod method) {
    using host::HostMethod;
    switch (method) {
        case HostMethod::show_cross_promotion: return ad_break("preroll");
        case HostMethod::show_interstitial: return ad_break("next");
        case HostMethod::show_more_games: return ad_break("browse");
        case HostMethod::show_video: return ad_break("reward");
        case HostMethod::show_banner_top: return show("banner", Slot::banner_top);
        case HostMethod::show_banner_bottom: return show("banner", Slot::banner_bottom);
        case HostMethod::show_banner: return {"show-slot", "banner", std::nullopt};
        case HostMethod::hide_banner: return {"hide-slot", "banner", std::nullopt};
        case HostMethod::show_box_portrait_top: return show("box", Slot::box_top);
        case HostMethod::show_box_portrait_center: return show("box", Slot::box_center);
        case HostMethod::show_box_portrait_bottom: return show("box", Slot::box_bottom);
        case HostMethod::show_box_landscape_left: return show("box", Slot::box_left);
        case HostMethod::show_box_landscape_right: return show("box", Slot::box_right);
        case HostMethod::hide_box: return {"hide-slot", "box", std::nullopt};
        case HostMethod::coppa_active: return {};
    }
    // Reached for a value outside the cases above, which gets the default answer "none".
    return {};
}

}  // namespace tiara::web
