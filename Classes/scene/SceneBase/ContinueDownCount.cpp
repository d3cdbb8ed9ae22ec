/*
 * The label schedules its own one-second tick in init, and the round ends through GameLayerBase
 * unless stop is called first.
 */
#include "Classes/scene/SceneBase/ContinueDownCount.h"

#include "Classes/MusicManager.h"
#include "Classes/scene/SceneBase/GameLayerBase.h"

namespace {

constexpr float kHeight = 250;

}  // namespace

bool ContinueDownCount::init() {
    VKLabel::init(VKLabelType::Black, kHeight);
    last_ = this;
    count_ = kFirstCount;
    setNumber(count_);
    schedule(&ContinueDownCount::tick, 1);
    return true;
}

ContinueDownCount::~ContinueDownCount() {
    // A newer count-down may have taken over last_, and destroying the older one must not clear
    // it.
    if (last_ == this) {
        last_ = nullptr;
    }
}

void ContinueDownCount::stop() {
    unschedule(&ContinueDownCount::tick);
}

// Without a decision the round ends one second after 0 shows.
void ContinueDownCount::tick(float) {
    MusicManager::getInstance()->playEffect(EffectType::DownCount);
    // From 5, five ticks show 4 to 0; the sixth makes -1 and ends the round.
    if (--count_ >= 0) {
        setNumber(count_);
        return;
    }
    stop();
    if (GameLayerBase* game = GameLayerBase::instance) {
        game->gotoGameoverLayer();
    }
}
