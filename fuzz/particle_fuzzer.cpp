// Particle definitions end to end: the input is a .plist file, loaded as the game loads one
// (size limit, parse, defaults and warnings), simulated for two seconds by an emitter that moves
// and is scaled, and drawn headless through the software renderer, textures and all.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/backends/headless/frame_capture.h"
#include "engine/particles/particle_system.h"
#include "engine/runtime/director.h"
#include "engine/scene/scene.h"
#include "engine/textures/asset_source.h"
#include "fuzz/fuzz_check.h"

#ifndef TIARA_ASSET_DIR
#error "TIARA_ASSET_DIR must name the committed assets folder"
#endif

namespace {

using tiara::fuzz::require;

// The input as fuzz.plist; every other name from the game's assets (its particle images).
class FuzzAssets : public tiara::AssetSource {
public:
    tiara::Result<tiara::Bytes> read(const std::string& name, std::size_t max_bytes) const override {
        if (name != "fuzz.plist") return folder_.read(name, max_bytes);
        return tiara::Bytes(definition.begin(), definition.begin() + static_cast<std::ptrdiff_t>(std::min(definition.size(), max_bytes)));
    }
    tiara::Bytes definition;

private:
    tiara::FolderAssetSource folder_{TIARA_ASSET_DIR};
};

bool finite(const tiara::ColorF& c) {
    return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) && std::isfinite(c.a);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzAssets assets;
    assets.definition.assign(data, data + size);
    tiara::Director& director = tiara::Director::make_current(assets);
    auto scene = tiara::Scene::create();
    tiara::ParticleSystem* system = scene->add_child(tiara::ParticleSystem::create("fuzz.plist"));
    system->set_position(384, 512);
    system->set_scale(1.5f, 0.75f);
    director.run_with_scene(std::move(scene));

    const tiara::ParticleDefinition& d = system->definition();
    require(d.max_particles >= 1 && d.max_particles <= tiara::ParticleDefinition::max_particles_limit,
            "maxParticles " + std::to_string(d.max_particles) + " was let through");
    for (float v : {d.emission_rate, d.duration, d.lifespan, d.speed, d.angle, d.gravity.x, d.gravity.y, d.start_size,
                    d.end_size, d.rotation_start, d.rotation_end})
        require(std::isfinite(v), "a definition value that is not finite was let through");
    require(finite(d.start_color) && finite(d.end_color), "a colour that is not finite was let through");

    tiara::FrameCapture capture({48, 64});
    for (int frame = 0; frame < 120; ++frame) {
        // The emitter wanders: living particles stay where they were born.
        if (frame % 30 == 29) system->set_position(100.0f + 5.0f * static_cast<float>(frame), 300);
        director.step_frame();
        require(system->particles().size() <= static_cast<std::size_t>(d.max_particles),
                std::to_string(system->particles().size()) + " particles alive, more than maxParticles");
        if (frame % 30 == 0) capture.render(director);
    }
    tiara::Director::destroy_current();
    return 0;
}
