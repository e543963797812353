// A PNG file through the engine's decoder, as a texture is decoded when first drawn. Beyond the
// sanitizers: an image let through is within the image limit and in a format the renderer takes,
// a refusal is one line, and no allocation may exceed what the smoke's -malloc_limit_mb allows
// (the decoder's own limit is 8 MiB, the largest image 12 MiB).
#include <SDL.h>

#include <cstdint>
#include <string>

#include "engine/backends/sdl/png_codec.h"
#include "engine/textures/image_limit.h"
#include "fuzz/fuzz_check.h"

namespace {

using tiara::fuzz::require;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const tiara::Bytes bytes(data, data + size);
    const tiara::Result<tiara::sdl::DecodedPng> decoded = tiara::sdl::decode_png(bytes);
    if (!decoded) {
        const std::string& message = decoded.error().message();
        require(!message.empty() && message.size() <= 400 && message.find('\n') == std::string::npos,
                "a refusal that is not one short line: " + message);
        return 0;
    }
    const SDL_Surface& s = *decoded->surface;
    require(tiara::largest_image.allows({s.w, s.h}),
            std::to_string(s.w) + " x " + std::to_string(s.h) + " pixels were let through");
    require(s.format->format == SDL_PIXELFORMAT_RGB24 || s.format->format == SDL_PIXELFORMAT_BGRA32,
            std::string("a surface in ") + SDL_GetPixelFormatName(s.format->format));
    require(decoded->warnings.find('\n') == std::string::npos, "warnings on more than one line");
    return 0;
}
