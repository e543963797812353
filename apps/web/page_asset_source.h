// The game's files as the page downloads them (web/tiara_loader.js, Module.tiaraAssets): the
// engine starts once the first pack is in, while the rest is still coming. A file of the build
// that has not arrived reads as its header (the page knows every image's header from the start)
// and is `arriving`; asking about it moves its download to the front. A name the build does not
// have "does not exist", as a missing file in a folder.
#pragma once

#include "engine/textures/asset_source.h"

namespace tiara::web {

class PageAssetSource : public AssetSource {
public:
    Result<Bytes> read(const std::string& name, std::size_t max_bytes) const override;
    bool arriving(const std::string& name) const override;
};

}  // namespace tiara::web
