// Plays one of the framework's particle effects on a node, at a size that holds on screen
// whatever the node's own scale.
#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
class ParticleSystem;
}  // namespace engine

/// The particle effects, by their files.
enum class ParticleType : int {
    ThornBlast = 0,
    BallBlast = 1,
    BallRailBlast = 2,
    BallHitGround = 3,
    BallFly = 4,
};

class ParticlePlayer {
public:
    /// The effect's particle file; "" (and an assertion line) for a type outside the table.
    static std::string getParticleName(ParticleType type);
    /// Adds the effect to `parent` at `position`, showing at `scale` on screen, to remove
    /// itself when it has finished; `endless` keeps it emitting for ever.
    static engine::ParticleSystem* playParticle(engine::Node* parent, ParticleType type,
                                                engine::Vec2 position, float scale, bool endless);
};
