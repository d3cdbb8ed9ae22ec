// A particle emitter: from the moment it runs, particles are born at its origin (spread
// around it), fly off at their own speed and angle under gravity, and grow or shrink, turn
// and change colour until their life ends. It emits for its duration, or for ever with a
// duration of -1; once it has finished and its last particle is gone it is finished, and
// may remove itself. Drawn at its own global z, with the node's opacity.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleSettings.h"

namespace engine {

class Texture;

class ParticleSystem : public Node {
public:
    static constexpr float kForever = -1;

    /// The emitter of a particle file; with no emission when the file cannot be read.
    static ParticleSystem* create(const std::string& file);
    static ParticleSystem* create(const ParticleSettings& settings);
    bool init(const std::string& file);
    bool init(const ParticleSettings& settings);

    const ParticleSettings& settings() const { return settings_; }
    /// Seconds of emission; kForever never stops.
    void setDuration(float seconds) { settings_.duration = seconds; }
    float duration() const { return settings_.duration; }
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }
    /// Stops births; the living particles play out.
    void stopSystem() { emitting_ = false; }
    /// Starts emitting afresh, without its particles.
    void resetSystem();
    bool isActive() const { return emitting_; }
    bool isFinished() const { return !emitting_ && particles_.empty(); }
    int particleCount() const { return int(particles_.size()); }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const Affine& world) override;

    ParticleSystem();

private:
    struct Particle {
        Vec2 position, velocity;  // in the node's space, or in the world when free
        Vec2 origin;              // where radial acceleration points away from
        float unit;               // world units to one of the emitter's, for free particles
        float age, life;
        float startSize, endSize, startSpin, endSpin;
        Color4F startColour, endColour;
    };
    void emit(float dt);
    void bear();
    bool advance(Particle& p, float dt) const;
    float pick(Spread spread);
    void drawParticle(Renderer& renderer, const Affine& world, const Particle& p, uint32_t alpha) const;

    ParticleSettings settings_;
    std::vector<Particle> particles_;
    Ref<Texture> texture_;
    Rand48 random_;
    float elapsed_ = 0, owed_ = 0;
    bool emitting_ = true, autoRemove_ = false;
};

/// The built-in white picture of a particle shape, made once.
Texture* particleTexture(ParticleShape shape);

}  // namespace engine
