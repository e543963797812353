// The images a frame would draw while their files are still on their way (AssetSource::arriving):
// drawn now, they would show as missing. A runner whose assets arrive over a network holds the
// game until this list is empty, rather than showing such a frame.
#pragma once

#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/recorded_frame.h"
#include "engine/textures/asset_source.h"

namespace tiara {

// Each name once, in draw order. Only quads and particles that reach the design area (origin
// bottom left, `design` across) count: parked nodes lie far outside it and are never drawn.
// Images already decoded have arrived and are not asked about.
std::vector<std::string> awaited_images(const RecordedFrame& frame, const AssetSource& assets, Size design);

}  // namespace tiara
