/*
 * Collects the ids of the gathering sounds it starts, so that a later stop can end them all
 * together.
 */
#include "Classes/GatherSoundPlayer.h"

#include <vector>

#include "Classes/MusicManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

namespace {

constexpr const char* kStopKey = "stopGatherSoundDelay";

std::vector<int>& playing() {
    static std::vector<int> ids;  // every gathering sound since the last stop
    return ids;
}

}  // namespace

void GatherSoundPlayer::play() {
    for (int i = 0; i < 2; ++i) {
        int id = MusicManager::getInstance()->playEffect(EffectType::Gather);
        // A negative id means that nothing was started, as when effects are switched off.
        if (id >= 0) {
            playing().push_back(id);
        }
    }
}

void GatherSoundPlayer::stop() {
    engine::Scene* scene = engine::director().runningScene();
    if (!scene) {
        return;
    }
    // The list is read when the callback runs, so a sound started between the request and the next
    // frame is stopped too.
    scene->scheduleOnce(
        kStopKey,
        [](float) {
            for (int id : playing()) {
                engine::AudioEngine::instance().stopEffect(id);
            }
            playing().clear();
        },
        engine::kFrameTime);
}
