// Where asset bytes come from: a folder on the desktop, the APK's assets on a phone, a page's
// downloads in a browser, memory in tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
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
    // True while the named file exists but has not all arrived (a page still downloading it).
    // read() then gives only what is known ahead of the file, if anything (a page knows each
    // image's header, so its size): a caller that needs the rest waits and asks again, rather
    // than taking the file for missing. Asking tells the source that the file is wanted now.
    virtual bool arriving(const std::string& /*name*/) const { return false; }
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

// Named byte strings held in memory (tests, fixtures). A file put as on its way reads as nothing
// until it arrives.
class MemoryAssetSource : public AssetSource {
public:
    void put(const std::string& name, Bytes bytes) { files_[name] = std::move(bytes); }
    void put(const std::string& name, const std::string& text) { files_[name] = Bytes(text.begin(), text.end()); }
    void set_arriving(const std::string& name, bool arriving);
    Result<Bytes> read(const std::string& name, std::size_t max_bytes) const override;
    bool arriving(const std::string& name) const override { return arriving_.count(name) != 0; }

private:
    std::map<std::string, Bytes> files_;
    std::set<std::string> arriving_;
};

}  // namespace tiara
