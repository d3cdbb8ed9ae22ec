/*
 * Starts one of a fixed set of particle effects on a parent node, looking up its file by type.
 */
#include "Classes/scene/SceneBase/ParticlePlayer.h"

#include <array>

#include "Classes/scene/SceneBase/GLViewUtil.h"
#include "engine/core/Log.h"
#include "engine/scene/ParticleSystem.h"

namespace {

// Indexed by the value of ParticleType, so the order here must follow that enum.
constexpr std::array<const char*, 5> kParticleFiles{
    "tt_thorn_blast.plist",    "sk_ball_blast.plist", "sk_ballrail_blast.plist",
    "sk_ball_hitground.plist", "sk_ball_fly.plist",
};

}  // namespace

std::string ParticlePlayer::getParticleName(ParticleType type) {
    // A negative value turns into a huge index, so the one comparison below catches both ends.
    auto index = size_t(type);
    if (!engine::check(index < kParticleFiles.size(), "getParticleName")) {
        return {};
    }
    return kParticleFiles[index];
}

engine::ParticleSystem* ParticlePlayer::playParticle(engine::Node* parent, ParticleType type,
                                                     engine::Vec2 position, float scale, bool endless) {
    auto* particles = engine::ParticleSystem::create(getParticleName(type));
    parent->addChild(particles);
    particles->setAutoRemoveOnFinish(true);
    // Divides out the parent's factor: a scale of 1 under a factor of 2 gives 0.5.
    particles->setScale(scale / GLViewUtil::getInstance()->getNodeFactScale(parent));
    particles->setPosition(position);
    if (endless) {
        particles->setDuration(engine::ParticleSystem::kForever);
    }
    return particles;
}
