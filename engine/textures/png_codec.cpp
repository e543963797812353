#include "engine/textures/png_codec.h"

#include <optional>

#include "engine/textures/image_limit.h"
#include "engine/textures/png_header.h"
#include "engine/textures/png_pixels.h"

namespace tiara {

Result<DecodedPng> decode_png(const Bytes& bytes) {
    // The size is checked from the header before the library reads on to the first pixels.
    if (const std::optional<PixelSize> size = read_png_size(bytes)) {
        const Result<void> allowed = check_image_size(*size);
        if (!allowed) return allowed.error();
    }
    return decode_pixels(bytes);
}

}  // namespace tiara
