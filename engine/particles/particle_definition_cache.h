// Every particle definition is read and parsed once by file name through this cache, as images
// are through the TextureCache. A missing, oversized or malformed file is reported once, by name,
// on standard error and gives the small fallback emitter; it never stops the game.
#pragma once

#include <map>
#include <string>

#include "engine/particles/particle_definition.h"
#include "engine/textures/asset_source.h"

namespace tiara {

class ParticleDefinitionCache {
public:
    explicit ParticleDefinitionCache(const AssetSource& assets) : assets_(&assets) {}

    // The definition in `file`, parsed on first use; valid as long as the cache.
    const ParticleDefinition& get(const std::string& file);

private:
    const AssetSource* assets_;
    std::map<std::string, ParticleDefinition> definitions_;
};

}  // namespace tiara
