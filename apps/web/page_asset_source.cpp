#include "apps/web/page_asset_source.h"

#include <emscripten.h>

#include <algorithm>

namespace tiara::web {
namespace {

// How many bytes of the file the page has: all of them once it is in, its header while it is on
// its way; -1 when the build has no such file.
EM_JS(int, page_asset_known, (const char* name), {
    return Module.tiaraAssets.known(UTF8ToString(name));
});

// Copies the first `count` of those bytes to `dest`.
EM_JS(void, page_asset_copy, (const char* name, unsigned char* dest, int count), {
    HEAPU8.set(Module.tiaraAssets.bytes(UTF8ToString(name)).subarray(0, count), dest);
});

// Whether the file is on its way; the page fetches it first from now on.
EM_JS(int, page_asset_arriving, (const char* name), {
    return Module.tiaraAssets.arriving(UTF8ToString(name)) ? 1 : 0;
});

}  // namespace

Result<Bytes> PageAssetSource::read(const std::string& name, std::size_t max_bytes) const {
    const int known = page_asset_known(name.c_str());
    if (known < 0) return Error("does not exist");
    const auto have = static_cast<std::size_t>(known);
    // Part of a file is no file: only what is known ahead of it (its header) can be read early.
    if (max_bytes > have && arriving(name)) return Error("is still on its way");
    Bytes bytes(std::min(have, max_bytes));
    if (!bytes.empty()) page_asset_copy(name.c_str(), bytes.data(), static_cast<int>(bytes.size()));
    return bytes;
}

bool PageAssetSource::arriving(const std::string& name) const { return page_asset_arriving(name.c_str()) != 0; }

}  // namespace tiara::web
