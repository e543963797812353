#include "engine/textures/image_limit.h"

namespace tiara {

std::string image_size_fault(PixelSize size) {
    if (largest_image.allows(size)) return {};
    return std::to_string(size.width) + " x " + std::to_string(size.height) + " pixels, larger than the " +
           std::to_string(largest_image.width) + " x " + std::to_string(largest_image.height) + " an image may be";
}

}  // namespace tiara
