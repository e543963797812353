#include "engine/particles/particle_definition_cache.h"

#include <optional>

#include "engine/core/log.h"

namespace tiara {

const ParticleDefinition& ParticleDefinitionCache::get(const std::string& file) {
    auto it = definitions_.find(file);
    if (it != definitions_.end()) return it->second;
    ParticleDefinition def = ParticleDefinition::fallback();
    // One byte beyond the limit is enough to know a file is too large, without reading it all.
    if (const std::optional<Bytes> bytes = assets_->read(file, ParticleDefinition::max_file_bytes + 1)) {
        if (bytes->size() > ParticleDefinition::max_file_bytes) {
            log_problem("particles", file,
                        "larger than " + std::to_string(ParticleDefinition::max_file_bytes / 1024) +
                            " KB, the most a definition may be; using a small default emitter");
        } else if (const auto parsed = parse_particle_definition(std::string(bytes->begin(), bytes->end()))) {
            def = parsed->definition;
            if (!parsed->warning.empty()) log_problem("particles", file, parsed->warning);
        } else {
            log_problem("particles", file, parsed.error().message() + "; using a small default emitter");
        }
    } else {
        log_problem("particles", file, "file not found; using a small default emitter");
    }
    return definitions_.emplace(file, std::move(def)).first->second;
}

}  // namespace tiara
