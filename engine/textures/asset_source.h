// Where asset bytes come from: a folder on the desktop, the APK's assets on a phone, a page's
// downloads in a browser, memory in tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tiara {

using Bytes = std::vector<std::uint8_t>;

class AssetSource {
public:
    virtual ~AssetSource() = default;
    // At most max_bytes from the start of the named file; nothing if it cannot be read.
    virtual std::optional<Bytes> read(const std::string& name,
                                      std::size_t max_bytes = std::numeric_limits<std::size_t>::max()) const = 0;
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
    std::optional<Bytes> read(const std::string& name, std::size_t max_bytes) const override;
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
    std::optional<Bytes> read(const std::string& name, std::size_t max_bytes) const override;
    bool arriving(const std::string& name) const override { return arriving_.count(name) != 0; }

private:
    std::map<std::string, Bytes> files_;
    std::set<std::string> arriving_;
};

}  // namespace tiara
