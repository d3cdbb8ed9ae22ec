/*
 * Checks before it asks, so the node outlives its last request by at least one update, and music
 * already playing is not requested again.
 */
#include "Classes/view/MusicPlayerNode.h"

#include "engine/audio/AudioEngine.h"

bool MusicPlayerNode::init(MusicType type) {
    type_ = type;
    scheduleUpdate();
    return true;
}

void MusicPlayerNode::update(float /*dt*/) {
    MusicManager* music = MusicManager::getInstance();
    if (music->getCurrentMusicType() == type_ && engine::AudioEngine::instance().isMusicPlaying()) {
        removeFromParent();
    } else {
        music->playBackgroundMusic(type_, true);
    }
}
