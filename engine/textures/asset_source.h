// Where asset bytes come from: a folder on the desktop, the APK's assets on a phone, memory in
// tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/core/result.h"

namespace tiara {

using Bytes = std::vector<std::uint8_t>;

class AssetSource {
public:
    virtual ~AssetSource() = default;
    // At most max_bytes from the start of the named file; the Error says why it cannot be read
    // ("does not exist", "is a folder, not a file"; engine/textures/regular_file.h).
    virtual Result<Bytes> read(const std::string& name,
                               std::size_t max_bytes = std::numeric_limits<std::size_t>::max()) const = 0;
    // The whole named file; one of more than `limit` bytes is refused after reading one byte
    // beyond ("is larger than 1 MiB").
    Result<Bytes> read_whole(const std::string& name, std::size_t limit) const;
};

// Files below a root folder.
class FolderAssetSource : public AssetSource {
public:
    explicit FolderAssetSource(std::string root);
    Result<Bytes> read(const std::string& name, std::size_t max_bytes) const override;
    const std::string& root() const { return root_; }

private:
    std::string root_;
};

// Named byte strings held in memory (tests, fixtures).
class MemoryAssetSource : public AssetSource {
public:
    void put(const std::string& name, Bytes bytes) { files_[name] = std::move(bytes); }
    void put(const std::string& name, const std::string& text) { files_[name] = Bytes(text.begin(), text.end()); }
    Result<Bytes> read(const std::string& name, std::size_t max_bytes) const override;

private:
    std::map<std::string, Bytes> files_;
};

}  // namespace tiara
