/*
 * Turns property-list XML into a ParticleDefinition through a table that maps each known key to a
 * function reading its value element. The parser walks the keys in document order, runs the reader
 * on a copy of the definition and keeps the copy only on success, so a bad value leaves the
 * setting as it was. Structural faults end the parse with an Error, while unusable values and
 * unknown keys are collected beside the result. The area budget is applied last, because it needs
 * the final sizes and particle count.
 */
#include "engine/particles/particle_definition.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <map>

#include "engine/core/decimal_number.h"
#include "engine/core/message_text.h"

namespace tiara {
namespace {

// How one key is read from its value element. Returns false if the value cannot be used.
using Reader = std::function<bool(const pugi::xml_node&, ParticleDefinition&)>;

// The strict reader scripts use too: "1,5", "0x1p4" or " 1" are no numbers, in any locale; an
// <integer> is a whole one.
bool read_number(const pugi::xml_node& v, float& out) {
    const std::string type = v.name();
    if (type != "real" && type != "integer") return false;
    // The text is read as a double so that the range check sees the value before it is narrowed to
    // a float. That check is written negated because a comparison with nan is false, which makes
    // it refuse nan as well.
    double d = 0;
    if (read_decimal(v.child_value(), d) != DecimalRead::number) return false;
    // nan, inf and values beyond a float are refused: they would stall or break the simulation.
    if (!(std::abs(d) <= std::numeric_limits<float>::max())) return false;
    // An integer element holding 2.5 is refused here.
    if (type == "integer" && std::floor(d) != d) return false;
    out = static_cast<float>(d);
    return true;
}

// Reads exactly four number elements in the order red, green, blue, alpha. Comments and text
// between them are skipped, and out is written only once all four are good.
bool read_color(const pugi::xml_node& v, ColorF& out) {
    if (std::strcmp(v.name(), "array") != 0) return false;
    float c[4] = {0, 0, 0, 0};
    int i = 0;
    for (const pugi::xml_node& e : v.children()) {
        if (e.type() != pugi::node_element) continue;
        // The count is tested first, so a fifth element fails before c[4] could be touched.
        if (i >= 4 || !read_number(e, c[i])) return false;
        ++i;
    }
    if (i != 4) return false;
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

// Makes a reader for one float setting. The member pointer is captured by value, so the reader
// stays usable after this call returns.
template <class Member>
Reader number(Member member) {
    return [member](const pugi::xml_node& v, ParticleDefinition& d) { return read_number(v, d.*member); };
}

Reader color(ColorF ParticleDefinition::*member) {
    return [member](const pugi::xml_node& v, ParticleDefinition& d) { return read_color(v, d.*member); };
}

// The table is built on the first call and shared by later ones. A new setting needs an entry
// here, or its key ends up among the unknown ones.
const std::map<std::string, Reader>& readers() {
    using D = ParticleDefinition;
    static const std::map<std::string, Reader> table = {
        {"textureFileName",
         [](const pugi::xml_node& v, D& d) {
             if (std::strcmp(v.name(), "string") != 0) return false;
             d.texture = v.child_value();
             return true;
         }},
        {"maxParticles",
         [](const pugi::xml_node& v, D& d) {
             float f = 0;
             // The range is tested while the value is still a float, so the cast below cannot
             // overflow. The cast drops a fraction: 12.7 gives 12, while 0.5 is refused for being
             // below 1.
             if (!read_number(v, f) || f < 1 || f > ParticleDefinition::max_particles_limit) return false;
             d.max_particles = static_cast<int>(f);
             return true;
         }},
        {"emissionRate", number(&D::emission_rate)},
        {"duration", number(&D::duration)},
        {"lifespan", number(&D::lifespan)},
        {"lifespanVariance", number(&D::lifespan_variance)},
        {"speed", number(&D::speed)},
        {"speedVariance", number(&D::speed_variance)},
        {"angle", number(&D::angle)},
        {"angleVariance", number(&D::angle_variance)},
        {"gravityX", [](const pugi::xml_node& v, D& d) { return read_number(v, d.gravity.x); }},
        {"gravityY", [](const pugi::xml_node& v, D& d) { return read_number(v, d.gravity.y); }},
        {"radialAcceleration", number(&D::radial_accel)},
        {"radialAccelVariance", number(&D::radial_accel_variance)},
        {"tangentialAcceleration", number(&D::tangential_accel)},
        {"tangentialAccelVariance", number(&D::tangential_accel_variance)},
        {"sourcePositionVariancex", [](const pugi::xml_node& v, D& d) { return read_number(v, d.source_variance.x); }},
        {"sourcePositionVariancey", [](const pugi::xml_node& v, D& d) { return read_number(v, d.source_variance.y); }},
        {"startSize", number(&D::start_size)},
        {"startSizeVariance", number(&D::start_size_variance)},
        {"endSize", number(&D::end_size)},
        {"endSizeVariance", number(&D::end_size_variance)},
        {"startColor", color(&D::start_color)},
        {"startColorVariance", color(&D::start_color_variance)},
        {"endColor", color(&D::end_color)},
        {"endColorVariance", color(&D::end_color_variance)},
        {"rotationStart", number(&D::rotation_start)},
        {"rotationStartVariance", number(&D::rotation_start_variance)},
        {"rotationEnd", number(&D::rotation_end)},
        {"rotationEndVariance", number(&D::rotation_end_variance)},
        {"blendAdditive",
         [](const pugi::xml_node& v, D& d) {
             // The truth value is the element's name, not its text.
             const std::string type = v.name();
             if (type != "true" && type != "false") return false;
             d.additive = type == "true";
             return true;
         }},
    };
    return table;
}

}  // namespace

// Twelve particles a second living 0.8 s keep about ten alive, below the limit of 12. The angle
// variance of 180 degrees either way sends them in all directions.
ParticleDefinition ParticleDefinition::fallback() {
    ParticleDefinition d;
    d.max_particles = 12;
    d.emission_rate = 12;
    d.duration = 1;
    d.lifespan = 0.8f;
    d.speed = 60;
    d.angle_variance = 180;
    d.start_size = 16;
    d.end_size = 4;
    return d;
}

// Size changes linearly over a life, so the largest diameter is found at one of its two ends. A
// negative end_size means the particle keeps its start size, so the end variance plays no part
// then. The default start size of 32 gives 32 * 32 = 1024.
float ParticleDefinition::largest_particle_area() const {
    const float at_start = start_size + std::abs(start_size_variance);
    const float at_end = end_size < 0 ? at_start : end_size + std::abs(end_size_variance);
    const float diameter = std::max(at_start, at_end);
    return diameter * diameter;
}

namespace {

// Lowers maxParticles so that the particles fit the area budget; says so, or returns nothing.
std::string fit_area_budget(ParticleDefinition& d) {
    const double area = d.largest_particle_area();
    if (static_cast<double>(d.max_particles) * area <= ParticleDefinition::particle_area_budget) return {};
    // An area of 0 has already returned above, so the division is sound, and the quotient is below
    // max_particles, so it fits an int. With an area of 1024 the budget of 6291456 allows 6144
    // particles, and a file asking for 10000 is lowered to that. A huge area gives 0, which is
    // raised to 1.
    const int fitting = std::max(1, static_cast<int>(ParticleDefinition::particle_area_budget / area));
    const std::string said = "maxParticles " + std::to_string(d.max_particles) + " of a diameter up to " +
                             write_decimal(std::sqrt(static_cast<float>(area))) + " would cover more than " +
                             write_decimal(ParticleDefinition::particle_area_budget) +
                             " square units; lowered to " + std::to_string(fitting);
    d.max_particles = fitting;
    return said;
}

}  // namespace

Result<ParsedParticleDefinition> parse_particle_definition(const std::string& xml) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        return Error(std::string("malformed XML at byte ") + std::to_string(parsed.offset) + ": " +
                     parsed.description());
    }
    // Looking up a missing child yields a null node, on which the next lookup yields null again,
    // so one check covers both levels.
    const pugi::xml_node dict = doc.child("plist").child("dict");
    if (!dict) return Error("no <plist><dict> at the top");
    ParsedParticleDefinition result;
    ParticleDefinition& def = result.definition;
    std::string& problems = result.warning;
    // A message names the first few unusable keys, so that it stays one short line.
    constexpr int problems_named = 4;
    int problem_count = 0;
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
        // The value is the next element after the key; comments and stray text in between are
        // stepped over.
        pugi::xml_node value = key.next_sibling();
        while (value && value.type() != pugi::node_element) value = value.next_sibling();
        // Another key in the value's place means this one has none. Without the check that key
        // would be read as the value.
        if (!value || std::strcmp(value.name(), "key") == 0)
            return Error("key " + quote_token(key.child_value()) + " has no value");
        auto reader = readers().find(key.child_value());
        if (reader == readers().end()) {
            result.unknown_keys.push_back(key.child_value());
            continue;
        }
        // Starting from def keeps what earlier keys have set. When a key appears twice, the last
        // usable value wins.
        ParticleDefinition attempt = def;
        if (reader->second(value, attempt)) {
            def = attempt;
        } else if (++problem_count <= problems_named) {
            if (!problems.empty()) problems += "; ";
            problems += "key " + quote_token(key.child_value()) + " has an unusable " + quote_token(value.name()) +
                        " value (wrong type, not a finite number or out of range)";
        }
    }
    // Six unusable keys give four named ones and then "and 2 more such keys".
    if (problem_count > problems_named)
        problems += "; and " + std::to_string(problem_count - problems_named) + " more such keys";
    // This waits until the loop is done, because the size keys may follow maxParticles in the
    // file.
    if (const std::string lowered = fit_area_budget(def); !lowered.empty())
        problems += (problems.empty() ? "" : "; ") + lowered;
    return result;
}

}  // namespace tiara
