#include "engine/textures/asset_source.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace tiara {

FolderAssetSource::FolderAssetSource(std::string root) : root_(std::move(root)) {}

std::optional<Bytes> FolderAssetSource::read(const std::string& name, std::size_t max_bytes) const {
    const std::string path = root_ + "/" + name;
    // A folder opens as a stream whose size reads as the largest offset there is.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    in.seekg(0, std::ios::beg);
    Bytes bytes(std::min(static_cast<std::size_t>(size), max_bytes));
    if (!bytes.empty() && !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        return std::nullopt;
    return bytes;
}

void MemoryAssetSource::set_arriving(const std::string& name, bool arriving) {
    if (arriving) arriving_.insert(name);
    else arriving_.erase(name);
}

std::optional<Bytes> MemoryAssetSource::read(const std::string& name, std::size_t max_bytes) const {
    auto it = files_.find(name);
    if (it == files_.end() || arriving(name)) return std::nullopt;
    const Bytes& all = it->second;
    return Bytes(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(all.size(), max_bytes)));
}

}  // namespace tiara
