// What a particle emitter makes: how many particles, how fast they are born and for how
// long, and how each one starts and ends. Every "variance" is a spread either way of its
// value. Read from a particle file, a property list whose top dictionary holds these
// settings under the names in ParticleFile.cpp.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {

/// A value and how far either way of it a particle may take it.
struct Spread {
    float value = 0;
    float variance = 0;
};

/// The built-in pictures of particles: white, to be tinted by their colour; the inked ones
/// keep a dark rim whatever the tint.
enum class ParticleShape : uint8_t {
    Dot,      // a plain round dot
    Disc,     // a round dot with an ink rim
    Shard,    // a sharp triangle with an ink rim
    Diamond,  // a four-sided spark with an ink rim
};

struct ParticleSettings {
    int maxParticles = 50;
    float duration = -1;                      // seconds of emission; -1 emits for ever
    float rate = 0;                           // births per second; 0 keeps maxParticles alive
    Spread life{1, 0};                        // seconds
    Spread angle{90, 0};                      // direction of flight, degrees anticlockwise from +x
    Spread speed;                             // units per second
    Vec2 gravity;                             // units per second squared
    float radialAcceleration = 0;             // away from the emitter's origin
    Vec2 spread;                              // births within this far of the origin, either way, per axis
    Spread startSize{20, 0}, endSize{20, 0};  // units across
    Spread startSpin, endSpin;                // degrees, clockwise
    Color4F startColour, endColour;
    float colourVariance = 0;  // of each channel of the start colour, either way
    ParticleShape shape = ParticleShape::Disc;
    bool additive = false;
    /// Particles stay where they were born in the world when the emitter moves on.
    bool free = false;

    /// The rate that the settings give: their own, or one that keeps maxParticles alive.
    float birthRate() const { return rate > 0 ? rate : float(maxParticles) / std::max(life.value, 1e-3f); }
};

/// The settings of a particle file; nothing, with an error line, when it is missing or damaged.
std::optional<ParticleSettings> readParticleFile(const std::string& file);

}  // namespace engine
