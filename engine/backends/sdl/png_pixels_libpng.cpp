#include "engine/backends/sdl/png_pixels.h"

#include <png.h>

#include <csetjmp>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/textures/image_limit.h"
#include "engine/textures/regular_file.h"

namespace tiara::sdl {
namespace {

// One decode or encode: everything libpng's callbacks reach, and everything that must outlive a
// jump out of libpng. It lives in the caller of the function that calls setjmp, so that a
// longjmp out of a libpng call skips no destructor.
struct Job {
    const Bytes* input = nullptr;
    std::size_t read = 0;
    Bytes output;
    std::string error;
    std::string warnings;
    SurfacePtr surface;
    std::vector<png_bytep> rows;
    std::size_t decoder_bytes = 0;  // what libpng holds of its own, within decoder_memory_limit
    bool jump_set = false;          // an error may jump back to the decode
};

Job& job_of_error(png_structp png) { return *static_cast<Job*>(png_get_error_ptr(png)); }
Job& job_of_io(png_structp png) { return *static_cast<Job*>(png_get_io_ptr(png)); }

[[noreturn]] void on_error(png_structp png, png_const_charp message) {
    job_of_error(png).error = message;
    png_longjmp(png, 1);
}

// libpng's own allocations while it decodes, counted so that no length field in a file can make
// it take more than decoder_memory_limit. Each block keeps its size in front of it.
struct alignas(std::max_align_t) BlockSize {
    std::size_t bytes;
};

png_voidp allocate(png_structp png, png_alloc_size_t bytes) {
    Job& job = *static_cast<Job*>(png_get_mem_ptr(png));
    if (bytes > decoder_memory_limit - job.decoder_bytes) {
        // The decode ends here, rather than libpng passing over what it could not hold. (The
        // jump skips destructors: the message outlives it.)
        static const std::string too_much = "the file asks the decoder for more than " + size_text(decoder_memory_limit);
        if (job.jump_set) png_error(png, too_much.c_str());
        return nullptr;
    }
    auto* block = static_cast<BlockSize*>(std::malloc(sizeof(BlockSize) + bytes));
    if (!block) return nullptr;
    block->bytes = bytes;
    job.decoder_bytes += bytes;
    return block + 1;
}

void release(png_structp png, png_voidp memory) {
    if (!memory) return;
    BlockSize* block = static_cast<BlockSize*>(memory) - 1;
    static_cast<Job*>(png_get_mem_ptr(png))->decoder_bytes -= block->bytes;
    std::free(block);
}

void on_warning(png_structp png, png_const_charp message) {
    std::string& warnings = job_of_error(png).warnings;
    if (!warnings.empty()) warnings += "; ";
    warnings += message;
}

void read_input(png_structp png, png_bytep to, std::size_t length) {
    Job& job = job_of_io(png);
    if (job.input->size() - job.read < length) png_error(png, "the file ends early");
    std::memcpy(to, job.input->data() + job.read, length);
    job.read += length;
}

void write_output(png_structp png, png_bytep from, std::size_t length) {
    Bytes& out = job_of_io(png).output;
    out.insert(out.end(), from, from + length);
}

void flush_output(png_structp) {}

// Points job.rows at the rows of job.surface.
void point_rows(Job& job) {
    SDL_Surface& s = *job.surface;
    job.rows.resize(static_cast<std::size_t>(s.h));
    for (int y = 0; y < s.h; ++y)
        job.rows[static_cast<std::size_t>(y)] = static_cast<png_bytep>(s.pixels) + static_cast<std::ptrdiff_t>(y) * s.pitch;
}

// Decodes job.input into job.surface; false, with job.error, when it cannot. No object with a
// destructor may be alive in this frame across a libpng call.
bool run_decode(Job& job) {
    png_structp png =
        png_create_read_struct_2(PNG_LIBPNG_VER_STRING, &job, on_error, on_warning, &job, allocate, release);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        job.error = "out of memory";
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    job.jump_set = true;
    png_set_read_fn(png, &job, read_input);
    // A chunk that says it is longer is refused before anything is allocated for it.
    png_set_chunk_malloc_max(png, decoder_memory_limit);
    // A checksum that does not match is a warning, and the pixels are used, as the browser's
    // decoder uses them: one decision for both builds (docs/assets.md).
    png_set_crc_action(png, PNG_CRC_WARN_USE, PNG_CRC_WARN_DISCARD);
    png_read_info(png, info);
    // decode_png has checked this size against the image limit.
    const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    // Every image becomes 8-bit RGB, or BGRA (the renderer's ARGB8888 in memory) where it has
    // any transparency: palettes and grey expanded, a tRNS chunk made alpha, 16 bits cut to 8.
    const bool alpha = (png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) != 0 ||
                       png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_interlace_handling(png);
    if (alpha) png_set_bgr(png);
    png_read_update_info(png, info);

    job.surface.reset(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(width), static_cast<int>(height),
                                                     alpha ? 32 : 24,
                                                     alpha ? SDL_PIXELFORMAT_BGRA32 : SDL_PIXELFORMAT_RGB24));
    if (!job.surface || png_get_rowbytes(png, info) > static_cast<std::size_t>(job.surface->pitch)) {
        job.surface.reset();
        png_destroy_read_struct(&png, &info, nullptr);
        job.error = "no memory for the pixels";
        return false;
    }
    point_rows(job);
    // What follows the pixels (text, time, the end mark) is not read: a file whose pixels are all
    // there is drawn.
    png_read_image(png, job.rows.data());
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

// Encodes job.surface (8-bit RGBA) into job.output; false, with job.error, when it cannot. No
// object with a destructor may be alive in this frame across a libpng call.
bool run_encode(Job& job) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &job, on_error, on_warning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        job.error = "out of memory";
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &job, write_output, flush_output);
    const SDL_Surface& s = *job.surface;
    png_set_IHDR(png, info, static_cast<png_uint_32>(s.w), static_cast<png_uint_32>(s.h), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, job.rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

Result<DecodedPng> decode_pixels(const Bytes& bytes) {
    Job job;
    job.input = &bytes;
    if (!run_decode(job)) return Error(job.error);
    return DecodedPng{std::move(job.surface), std::move(job.warnings)};
}

Result<Bytes> encode_png(const SDL_Surface& surface) {
    Job job;
    job.surface.reset(SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&surface), SDL_PIXELFORMAT_RGBA32, 0));
    if (!job.surface) return Error(std::string("cannot convert the frame: ") + SDL_GetError());
    point_rows(job);
    if (!run_encode(job)) return Error("cannot encode: " + job.error);
    return std::move(job.output);
}

}  // namespace tiara::sdl
