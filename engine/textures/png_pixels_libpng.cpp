#include "engine/textures/png_pixels.h"

#include <png.h>

#include <csetjmp>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "engine/textures/image_limit.h"
#include "engine/textures/regular_file.h"

namespace tiara {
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
    bool alpha = false;
    // The pixels decoded or to encode, rows `pitch` bytes apart.
    int width = 0, height = 0, pitch = 0;
    std::vector<std::uint8_t> pixels;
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

// Makes room in job.pixels for a width x height image of `pitch` bytes a row and points job.rows
// at its rows; false when there is no memory for them.
bool make_rows(Job& job, int width, int height, int pitch) {
    job.width = width, job.height = height, job.pitch = pitch;
    try {
        job.pixels.resize(static_cast<std::size_t>(height) * static_cast<std::size_t>(pitch));
        job.rows.resize(static_cast<std::size_t>(height));
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (int y = 0; y < height; ++y)
        job.rows[static_cast<std::size_t>(y)] = job.pixels.data() + static_cast<std::ptrdiff_t>(y) * pitch;
    return true;
}

// Decodes job.input into job.pixels; false, with job.error, when it cannot. No object with a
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
    // Every image becomes 8-bit RGB, or BGRA (ARGB words in memory) where it has any
    // transparency: palettes and grey expanded, a tRNS chunk made alpha, 16 bits cut to 8.
    const bool alpha = (png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) != 0 ||
                       png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_interlace_handling(png);
    if (alpha) png_set_bgr(png);
    png_read_update_info(png, info);

    job.alpha = alpha;
    const int pitch = static_cast<int>(width) * (alpha ? 4 : 3);
    if (png_get_rowbytes(png, info) > static_cast<std::size_t>(pitch) ||
        !make_rows(job, static_cast<int>(width), static_cast<int>(height), pitch)) {
        png_destroy_read_struct(&png, &info, nullptr);
        job.error = "no memory for the pixels";
        return false;
    }
    // What follows the pixels (text, time, the end mark) is not read: a file whose pixels are all
    // there is drawn.
    png_read_image(png, job.rows.data());
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

// Encodes job.pixels (8-bit RGBA) into job.output; false, with job.error, when it cannot. No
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
    png_set_IHDR(png, info, static_cast<png_uint_32>(job.width), static_cast<png_uint_32>(job.height), 8, PNG_COLOR_TYPE_RGB_ALPHA,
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
    return DecodedPng{job.width, job.height, job.alpha, std::move(job.pixels), std::move(job.warnings)};
}

Result<Bytes> encode_png(const ArgbPixels& frame) {
    Job job;
    if (!make_rows(job, frame.width, frame.height, frame.width * 4)) return Error("cannot encode: out of memory");
    for (int y = 0; y < frame.height; ++y) {
        const std::uint32_t* from = frame.pixels + static_cast<std::ptrdiff_t>(y) * frame.pitch;
        std::uint8_t* to = job.rows[static_cast<std::size_t>(y)];
        for (int x = 0; x < frame.width; ++x, to += 4) {
            const std::uint32_t p = from[x];
            to[0] = static_cast<std::uint8_t>(p >> 16), to[1] = static_cast<std::uint8_t>(p >> 8);
            to[2] = static_cast<std::uint8_t>(p), to[3] = static_cast<std::uint8_t>(p >> 24);
        }
    }
    if (!run_encode(job)) return Error("cannot encode: " + job.error);
    return std::move(job.output);
}

}  // namespace tiara
