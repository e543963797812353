// A PNG file through the engine's decoder, as a texture is decoded when first drawn. Beyond the
// sanitizers: an image let through is within the image limit and in a format the renderer takes,
// a refusal is one line, and no allocation may exceed what the smoke's -malloc_limit_mb allows
// (the decoder's own limit is 8 MiB, the largest image 12 MiB).
#include <cstdint>
#include <string>

#include "engine/textures/image_limit.h"
#include "engine/textures/png_codec.h"
#include "fuzz/fuzz_check.h"

namespace {

using tiara::fuzz::require;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const tiara::Bytes bytes(data, data + size);
    const tiara::Result<tiara::DecodedPng> decoded = tiara::decode_png(bytes);
    if (!decoded) {
        const std::string& message = decoded.error().message();
        require(!message.empty() && message.size() <= 400 && message.find('\n') == std::string::npos,
                "a refusal that is not one short line: " + message);
        return 0;
    }
    const tiara::DecodedPng& png = *decoded;
    require(tiara::largest_image.allows({png.width, png.height}),
            std::to_string(png.width) + " x " + std::to_string(png.height) + " pixels were let through");
    require(png.pixels.size() == static_cast<std::size_t>(png.pitch()) * static_cast<std::size_t>(png.height),
            std::to_string(png.pixels.size()) + " bytes of pixels for " + std::to_string(png.width) + " x " +
                std::to_string(png.height) + (png.alpha ? " with alpha" : " without"));
    require(decoded->warnings.find('\n') == std::string::npos, "warnings on more than one line");
    return 0;
}
