/*
 * Serves named assets from a root folder or from memory, each read capped at the caller's byte
 * count. The size refusal sits above the virtual read, so each source gets it by supplying read
 * alone.
 */
#include "engine/textures/asset_source.h"

#include <algorithm>

#include "engine/textures/regular_file.h"

namespace tiara {

Result<Bytes> AssetSource::read_whole(const std::string& name, std::size_t limit) const {
    return whole_within(read(name, limit + 1), limit);
}

FolderAssetSource::FolderAssetSource(std::string root) : root_(std::move(root)) {}

Result<Bytes> FolderAssetSource::read(const std::string& name, std::size_t max_bytes) const {
    return read_file_start(root_ + "/" + name, max_bytes);
}

void MemoryAssetSource::set_arriving(const std::string& name, bool arriving) {
    if (arriving) arriving_.insert(name);
    else arriving_.erase(name);
}

Result<Bytes> MemoryAssetSource::read(const std::string& name, std::size_t max_bytes) const {
    auto it = files_.find(name);
    if (it == files_.end()) return Error("does not exist");
    if (arriving(name)) return Error("is still on its way");
    const Bytes& all = it->second;
    // A cap beyond the end yields the whole file: 10 bytes held and a cap of 24 give 10.
    return Bytes(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(all.size(), max_bytes)));
}

}  // namespace tiara
