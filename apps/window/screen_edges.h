// Which world each screen shows in the letterbox's bars: the pictures tools/assetgen/edges.py
// draws of that screen's backdrop continued past the design area's edges,
// "Edge_<world>_<top|bottom|left|right>.png". A screen is known by the class of its first layer;
// one without a row keeps flat bars.
#pragma once

#include <string>

#include "engine/render/soft/letterbox.h"

namespace tiara::app {

soft::EdgeArt edges_of(const std::string& screen);

}  // namespace tiara::app
