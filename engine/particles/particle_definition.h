// The settings of a particle emitter, as read from a property-list file (docs/particles.md).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/result.h"

namespace tiara {

struct ColorF {
    float r = 1, g = 1, b = 1, a = 1;
};

struct ParticleDefinition {
    // A file asking for more live particles than this is refused (it would exhaust memory).
    static constexpr int max_particles_limit = 10000;
    // A larger definition file is refused unread: the game's are a few kilobytes.
    static constexpr std::size_t max_file_bytes = 1024 * 1024;
    // What the live particles may cover at most, in square design units: as many particles as
    // there may be, each at the largest size it can have, cover at most eight times the 768 x 1024
    // design (the game's steam covers 3.6 times it). Drawing costs about what the particles cover,
    // so a file beyond this has its maxParticles lowered to fit (at least one particle is kept).
    static constexpr double particle_area_budget = 8.0 * 768 * 1024;

    std::string texture;  // empty: untextured, flat-coloured particles
    int max_particles = 100;
    float emission_rate = -1;  // per second; < 0 means max_particles / lifespan
    float duration = -1;       // seconds; -1 forever
    float lifespan = 1, lifespan_variance = 0;
    float speed = 100, speed_variance = 0;
    float angle = 90, angle_variance = 0;
    Vec2 gravity;
    float radial_accel = 0, radial_accel_variance = 0;
    float tangential_accel = 0, tangential_accel_variance = 0;
    Vec2 source_variance;
    float start_size = 32, start_size_variance = 0;
    float end_size = -1, end_size_variance = 0;
    ColorF start_color{1, 1, 1, 1}, start_color_variance{0, 0, 0, 0};
    ColorF end_color{1, 1, 1, 0}, end_color_variance{0, 0, 0, 0};
    float rotation_start = 0, rotation_start_variance = 0;
    float rotation_end = 0, rotation_end_variance = 0;
    bool additive = false;

    // The small emitter used when a file cannot be read: a few white flecks, no texture.
    static ParticleDefinition fallback();
    // The square design units one particle may cover at most: its largest diameter, squared.
    float largest_particle_area() const;
};

// A file read: the definition, and what in the file it passed over.
struct ParsedParticleDefinition {
    ParticleDefinition definition;
    // The keys whose value has the wrong type, is not a finite number or is out of range (each
    // keeps its default), as one line; empty when every value was used.
    std::string warning;
    // The keys the engine does not know, which are ignored.
    std::vector<std::string> unknown_keys;
};

// Parses the text of a property list. Malformed input (not XML, no <plist><dict>, a key without
// a value) is an Error of one line; unusable values only make a warning.
Result<ParsedParticleDefinition> parse_particle_definition(const std::string& xml);

}  // namespace tiara
