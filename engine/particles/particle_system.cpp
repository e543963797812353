/*
 * Simulates an emitter's particles and hands them to the render target as sprites. A scheduled
 * update drives advance(), which emits what is due, ages and moves the particles, erases the dead
 * and unschedules itself once nothing is left. Particles live in scene coordinates: the node's
 * transform places each one at birth, so those already out do not follow when the node moves.
 * simulating_ must stay true while the system emits or has particles, because on_enter() relies on
 * it to start the update.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/particles/particle_definition_cache.h"
#include "engine/render/render_target.h"
#include "engine/scene/stage.h"
#include "engine/textures/texture.h"
#include "engine/textures/texture_cache.h"

namespace tiara {
namespace {

const TimerKey update_key = "ParticleSystem::advance";

// Frame times are summed like the frame loop's: a particle of 1 s dies in its 60th frame.
bool dead(const Particle& p) { return p.life <= time_epsilon; }

// Not-a-number (a file's large colour values that cancel out) reads as 0.
std::uint8_t to_byte(float f) {
    // A nan fails f > 0 and so takes the zero branch. Capping at 1 before the cast keeps the
    // result within a byte, and the added 0.5 rounds: an input of 0.5 gives 128.
    return f > 0 ? static_cast<std::uint8_t>(std::min(f, 1.0f) * 255.0f + 0.5f) : std::uint8_t{0};
}

bool finite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

std::unique_ptr<ParticleSystem> ParticleSystem::create(const std::string& definition_file) {
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<ParticleSystem>(
        new ParticleSystem(definition_file, Stage::instance().particle_definitions().get(definition_file)));
}

ParticleSystem::ParticleSystem(std::string file, ParticleDefinition definition)
    : file_(std::move(file)), definition_(std::move(definition)), rng_(0x5eed) {
    set_anchor({0.5f, 0.5f});
    // A negative rate is replaced by one that keeps the emitter about full: 100 particles of 1 s
    // give 100 per second. The floor of 0.01 prevents a division by zero and equals the shortest
    // life emit_one() gives.
    if (definition_.emission_rate < 0)
        definition_.emission_rate = static_cast<float>(definition_.max_particles) / std::max(definition_.lifespan, 0.01f);
    if (!definition_.texture.empty()) texture_ = Stage::instance().textures().get(definition_.texture);
    // advance() never emits beyond max_particles, so the list does not reallocate while running.
    particles_.reserve(static_cast<std::size_t>(definition_.max_particles));
    simulating_ = true;
}

void ParticleSystem::set_duration(float seconds) {
    definition_.duration = seconds;
    // The new duration is measured against the time already emitted. After 2 s, setting 3 leaves
    // one more second, while setting 1 ends emission and lets the living particles play out.
    emitting_ = seconds < 0 || elapsed_ + time_epsilon < seconds;
    simulating_ = emitting_ || !particles_.empty();
    // A finished system has dropped its update, so a longer duration must schedule it again.
    // Outside a running scene that is left to on_enter().
    if (simulating_ && running()) start_update();
}

void ParticleSystem::on_enter() {
    Node::on_enter();
    if (simulating_) start_update();
}

void ParticleSystem::start_update() {
    schedule(update_key, [this](float dt) { advance(dt); }, 0);
}

void ParticleSystem::stop_update() { unschedule(update_key); }

void ParticleSystem::emit_one(const Affine& world) {
    std::uniform_real_distribution<float> spread(-1.0f, 1.0f);
    // Gives a value within variance of base: 10 with a variance of 2 lies between 8 and 12. Each
    // call draws from rng_, which starts from a fixed seed, so adding or reordering calls changes
    // every particle that follows.
    auto vary = [&](float base, float variance) { return base + variance * spread(rng_); };
    const ParticleDefinition& d = definition_;
    // The emitter's scale on screen stretches distances and sizes alike.
    const float scale = std::sqrt(std::abs(world.a * world.d - world.b * world.c));

    Particle p;
    // The lower bound keeps the divisions by life below finite.
    const float life = std::max(0.01f, vary(d.lifespan, d.lifespan_variance));
    p.life = life;
    const Vec2 local{vary(0, d.source_variance.x), vary(0, d.source_variance.y)};
    // This is the emitter's own point, not the varied start position, so radial acceleration
    // points away from the emitter's centre.
    p.origin = world.apply({0, 0});
    p.position = world.apply(local);
    // The angle is in degrees in scene space. The node's scale affects the speed, but its rotation
    // does not turn the direction.
    const float angle = vary(d.angle, d.angle_variance) * pi / 180.0f;
    const float speed = vary(d.speed, d.speed_variance) * scale;
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    p.radial_accel = vary(d.radial_accel, d.radial_accel_variance) * scale;
    p.tangential_accel = vary(d.tangential_accel, d.tangential_accel_variance) * scale;

    const float start_size = std::max(0.0f, vary(d.start_size, d.start_size_variance)) * scale;
    // A negative end_size reuses the varied start size, which makes size_delta 0.
    const float end_size =
        d.end_size < 0 ? start_size : std::max(0.0f, vary(d.end_size, d.end_size_variance)) * scale;
    p.size = start_size;
    p.size_delta = (end_size - start_size) / life;
    const float rot0 = vary(d.rotation_start, d.rotation_start_variance);
    const float rot1 = vary(d.rotation_end, d.rotation_end_variance);
    p.rotation = rot0;
    p.rotation_delta = (rot1 - rot0) / life;

    const ColorF c0{vary(d.start_color.r, d.start_color_variance.r), vary(d.start_color.g, d.start_color_variance.g),
                    vary(d.start_color.b, d.start_color_variance.b), vary(d.start_color.a, d.start_color_variance.a)};
    const ColorF c1{vary(d.end_color.r, d.end_color_variance.r), vary(d.end_color.g, d.end_color_variance.g),
                    vary(d.end_color.b, d.end_color_variance.b), vary(d.end_color.a, d.end_color_variance.a)};
    p.color = c0;
    p.color_delta = {(c1.r - c0.r) / life, (c1.g - c0.g) / life, (c1.b - c0.b) / life, (c1.a - c0.a) / life};
    particles_.push_back(p);
}

void ParticleSystem::advance(float dt) {
    const ParticleDefinition& d = definition_;
    const Affine world = node_to_world();
    const float scale = std::sqrt(std::abs(world.a * world.d - world.b * world.c));

    if (emitting_) {
        elapsed_ += dt;
        // The flag drops before this frame's emission, so the last frame still emits its share.
        if (d.duration >= 0 && elapsed_ + time_epsilon >= d.duration) emitting_ = false;
        if (d.emission_rate > 0) {
            // Time left over carries into the next frame. With a rate of 100 and steps of 0.016 s,
            // the first step emits one particle and keeps 0.006 s; the second reaches 0.022 s and
            // emits two.
            emit_counter_ += dt;
            const float interval = 1.0f / d.emission_rate;
            const auto full = [&] { return particles_.size() >= static_cast<std::size_t>(d.max_particles); };
            while (emit_counter_ >= interval && !full()) {
                emit_counter_ -= interval;
                emit_one(world);
            }
            // While full, what falls due is dropped. Dropping it one interval at a time would never
            // end for a rate so high that subtracting its interval leaves the counter unchanged.
            if (full()) emit_counter_ = std::fmod(emit_counter_, interval);
        }
    }

    // Particles born in this call are aged and moved by the full dt as well.
    for (Particle& p : particles_) {
        p.life -= dt;
        if (dead(p)) continue;
        Vec2 radial = p.position - p.origin;
        const float len = std::sqrt(radial.x * radial.x + radial.y * radial.y);
        // A particle exactly at its origin has no direction, so it gets a zero vector instead of a
        // division by zero.
        radial = len > 0 ? radial * (1.0f / len) : Vec2{};
        const Vec2 tangential{-radial.y, radial.x};
        const Vec2 accel = d.gravity * scale + radial * p.radial_accel + tangential * p.tangential_accel;
        // Velocity is updated first and the position uses the new value; swapping the two lines
        // would change every path.
        p.velocity = p.velocity + accel * dt;
        p.position = p.position + p.velocity * dt;
        p.size = std::max(0.0f, p.size + p.size_delta * dt);
        p.rotation += p.rotation_delta * dt;
        p.color = {p.color.r + p.color_delta.r * dt, p.color.g + p.color_delta.g * dt, p.color.b + p.color_delta.b * dt,
                   p.color.a + p.color_delta.a * dt};
    }
    // The survivors keep their order, so particles are still drawn oldest first.
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(), dead), particles_.end());

    if (!emitting_ && particles_.empty()) {
        simulating_ = false;
        stop_update();
    }
}

// The transform passed in is ignored because positions and sizes already include the emitter's.
void ParticleSystem::draw(RenderTarget& target, const Affine&) const {
    if (particles_.empty()) return;
    std::vector<ParticleSprite> sprites;
    sprites.reserve(particles_.size());
    const float node_alpha = opacity() / 255.0f;
    for (const Particle& p : particles_) {
        // A file's large values can add up beyond a float (base plus variance, speed gathered over
        // frames): such a particle has no place on screen.
        if (!finite(p.position) || !std::isfinite(p.size) || !std::isfinite(p.rotation)) continue;
        // The node's opacity scales alpha only.
        const Color c{to_byte(p.color.r), to_byte(p.color.g), to_byte(p.color.b), to_byte(p.color.a * node_alpha)};
        sprites.push_back({p.position, p.size, p.rotation, c});
    }
    if (!sprites.empty()) target.draw_particles(texture_, sprites.data(), sprites.size(), definition_.additive);
}

}  // namespace tiara
