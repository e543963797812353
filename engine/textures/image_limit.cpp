/*
 * Checks a size against the image limit; success carries nothing, while a refusal names both sizes
 * in its message.
 */
#include "engine/textures/image_limit.h"

#include <string>

namespace tiara {

Result<void> check_image_size(PixelSize size) {
    if (largest_image.allows(size)) return {};
    return Error(std::to_string(size.width) + " x " + std::to_string(size.height) + " pixels, larger than the " +
                 std::to_string(largest_image.width) + " x " + std::to_string(largest_image.height) +
                 " an image may be");
}

}  // namespace tiara
