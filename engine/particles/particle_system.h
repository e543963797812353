// A particle emitter node. It simulates while it runs; once it has stopped emitting and its last
// particle has died it unregisters its per-frame update and costs nothing. Systems are never
// removed from their parent automatically.
#pragma once

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/particles/particle_definition.h"
#include "engine/scene/node.h"

namespace tiara {

class Texture;

struct Particle {
    Vec2 position;   // scene (design) coordinates
    Vec2 velocity;   // units per second, scene coordinates
    Vec2 origin;     // where it was born (radial acceleration points away from it)
    float radial_accel = 0;
    float tangential_accel = 0;
    float size = 0, size_delta = 0;          // per second
    float rotation = 0, rotation_delta = 0;  // per second
    ColorF color, color_delta;               // per second
    double life = 0;                         // seconds left (a float sum of frames falls short)
};

class ParticleSystem : public Node {
public:
    // Loads the definition by file name (parsed once per name and cached). A missing or malformed
    // file is reported once and replaced by the small fallback emitter.
    static std::unique_ptr<ParticleSystem> create(const std::string& definition_file);

    // Emission duration in seconds, overriding the file's; -1 emits forever. Set before the
    // system starts running to take effect from its first frame.
    void set_duration(float seconds);
    float duration() const { return definition_.duration; }

    const std::string& definition_file() const { return file_; }
    const ParticleDefinition& definition() const { return definition_; }
    // Still emitting (its duration has not run out).
    bool emitting() const { return emitting_; }
    // Simulating: emitting or with particles alive. False means it costs nothing per frame.
    bool simulating() const { return simulating_; }
    const std::vector<Particle>& particles() const { return particles_; }
    // Null when the definition names no texture.
    const Texture* texture() const { return texture_; }

    // Advances the simulation by dt seconds (called by the per-frame update while running).
    void advance(float dt);

    std::string kind() const override { return "Particles"; }
    std::string image_name() const override { return file_; }
    void draw(RenderTarget& target, const Affine& world) const override;

protected:
    void on_enter() override;

private:
    ParticleSystem(std::string file, ParticleDefinition definition);
    void emit_one(const Affine& world);
    void start_update();
    void stop_update();

    std::string file_;
    ParticleDefinition definition_;
    const Texture* texture_ = nullptr;
    std::vector<Particle> particles_;
    // Emitting time, summed like the frame loop's (a float sum of 60 frames falls short of 1 s).
    double elapsed_ = 0;
    float emit_counter_ = 0;
    bool emitting_ = true;
    bool simulating_ = false;
    std::minstd_rand rng_;
};

}  // namespace tiara
