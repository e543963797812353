/*
 * Looks a definition up by file name and, on a miss, reads, parses and stores it.
 */
#include "engine/particles/particle_definition_cache.h"

#include "engine/core/log.h"

namespace tiara {

const ParticleDefinition& ParticleDefinitionCache::get(const std::string& file) {
    auto it = definitions_.find(file);
    if (it != definitions_.end()) return it->second;
    // Starting from the fallback leaves both failure branches with nothing to do but report.
    ParticleDefinition def = ParticleDefinition::fallback();
    const Result<Bytes> bytes = assets_->read_whole(file, ParticleDefinition::max_file_bytes);
    if (!bytes) {
        log_problem("particles", file, bytes.error().message() + "; using a small default emitter");
    } else if (const auto parsed = parse_particle_definition(std::string(bytes->begin(), bytes->end()))) {
        def = parsed->definition;
        if (!parsed->warning.empty()) log_problem("particles", file, parsed->warning);
    } else {
        log_problem("particles", file, parsed.error().message() + "; using a small default emitter");
    }
    // The fallback is stored too, so a failed file is not tried again. References into a std::map
    // survive later insertions.
    return definitions_.emplace(file, std::move(def)).first->second;
}

}  // namespace tiara
