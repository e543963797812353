// What the browser page does with each of the game's host requests (web/host_answers.js acts on
// it): a break of the Ad Placement API of the fitting type, named after the request; or a banner
// or box shown in the page's slot at the design rectangle a phone's host shows it in, or hidden;
// or nothing.
#pragma once

#include <optional>

#include "engine/core/geometry.h"
#include "host/host_methods.h"

namespace tiara::web {

struct PagePlacement {
    // "break", "show-slot", "hide-slot" or "none".
    const char* answer = "none";
    // For a break, its type: "preroll" (the launch's cross-promotion page, before the game is
    // under way), "next" (the section chooser's interstitial), "browse" (the more-games page) or
    // "reward" (the rewarded video). For a slot, its name: "banner" or "box".
    const char* kind = "";
    // Where a shown slot goes on the 768 x 1024 design; none for a banner shown again where it was.
    std::optional<Rect> rect;
};

PagePlacement page_placement(host::HostMethod method);

}  // namespace tiara::web
