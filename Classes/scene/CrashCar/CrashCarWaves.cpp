// The enemies' waves of lane changes, the formations that their speeds build, and the
// test of every frame for a touch or a pass.
#include <array>
#include <cstdlib>
#include <numbers>

#include "Classes/MusicManager.h"
#include "Classes/scene/CrashCar/CCCarSprite.h"
#include "Classes/scene/CrashCar/CrashCarGameLayer.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "engine/actions/Flow.h"
#include "engine/core/Log.h"

namespace {

constexpr int kEntriesPerWave = 3;
constexpr int kWavesPerPhase = 6;
constexpr int kLinkTypes = 3;
/// The last wave of every third phase brings the enemies back to the outer lane.
constexpr int kRegroupCycle = 18;

bool drawLane() {
    return (lrand48() & 1) != 0;
}

}  // namespace

void CrashCarGameLayer::onEnemyEntry(CCCarSprite* enemy) {
    engine::logInfo("car tag:{}", enemy->tag());
    if (++entryCount % kEntriesPerWave == 1) {
        nextWave();
    }
    if (enemy->getTrackType() != enemy->getPreTrackType()) {
        // The change counts frames, not game time: over the speed factor, it spans the same
        // stretch of the way at every speed of the formations.
        enemy->getTrackAction()->changeRadius(kEnemyLaneTime / enemy->getSpeedAction()->factor());
    }
}

void CrashCarGameLayer::nextWave() {
    ++wave;
    upgrade();
    int phase = wave / kWavesPerPhase;
    if (phase != wavePhase) {
        changeCarsLinkType(phase);
    }
    if (wave > 0) {
        drawLaneChanges();
    }
}

void CrashCarGameLayer::changeCarsLinkType(int phase) {
    wavePhase = phase;
    carsLinkType = phase % kLinkTypes;
}

// Together, the runners change lanes as one; one alone draws apart from the other two; each
// alone draws for itself.
void CrashCarGameLayer::drawLaneChanges() {
    std::array<bool, kEnemyCount> change{};
    if (wave % kWavesPerPhase != 0) {
        if (carsLinkType == 0) {
            change[0] = change[1] = change[2] = drawLane();
        } else if (carsLinkType == 1) {
            change[1] = change[2] = drawLane();
            change[0] = drawLane();
        } else {
            for (bool& flag : change) {
                flag = drawLane();
            }
        }
    }
    const bool regroup = wave % kRegroupCycle == kRegroupCycle - 1;
    for (int i = 0; i < kEnemyCount; ++i) {
        CCCarSprite* enemy = enemies_[size_t(i)];
        enemy->shouldChangeTrack(regroup ? enemy->getTrackType() != CCCarSprite::Outer : change[size_t(i)]);
    }
}

void CrashCarGameLayer::retime(CCCarSprite* pacer) {
    if (!engine::check(pacer->tag() == kPacerTag, "operator()")) {
        return;
    }
    const float L = std::numbers::pi_v<float> * info_.outerRadius;
    std::array<float, kEnemyCount> factors{1, 1, 1};
    if (wave % kWavesPerPhase == 0 && wave >= 1) {
        if (carsLinkType == 1) {
            factors = {(L / 2 + 240) / L, 1, 1};
        } else if (carsLinkType == 2) {
            factors = {0.8f, (0.65f * L + 120) / L, 1};
        } else {
            factors = {(1.7f * L - 240) / L, (1.35f * L - 120) / L, 1};
        }
    } else if (wave % kWavesPerPhase != 1) {
        return;
    }
    for (int i = 0; i < kEnemyCount; ++i) {
        enemies_[size_t(i)]->getSpeedAction()->setFactor(factors[size_t(i)]);
    }
}

bool CrashCarGameLayer::isScoring(int i) const {
    switch (carsLinkType) {
        case 0:
            return i == 0;
        case 1:
            return i == 0 || i == 2;
        default:
            return true;
    }
}

void CrashCarGameLayer::checkCollision(float) {
    const engine::Rect body = player_->getWorldBoundBox(false);
    for (int i = 0; i < kEnemyCount; ++i) {
        CCCarSprite& enemy = *enemies_[size_t(i)];
        if (body.intersects(enemy.getWorldBoundBox(false))) {
            crash();
            return;
        }
        if (isScoring(i)) {
            scorePass(enemy);
        }
    }
}

// Below the middle the player runs to the left, above it to the right.
float CrashCarGameLayer::gapTo(const CCCarSprite& enemy) const {
    const float half = info_.height / 2;
    const float px = player_->position().x, ex = enemy.position().x;
    if (player_->position().y < info_.centre.y) {
        return (px + half) - (ex - half);
    }
    return (px - half) - (ex + half);
}

void CrashCarGameLayer::scorePass(CCCarSprite& enemy) {
    const float gap = gapTo(enemy);
    const float before = enemy.getPreDistance();
    const bool below = player_->position().y < info_.centre.y;
    if (below ? gap <= 0 && before > 0 : gap >= 0 && before < 0) {
        getScoreNode()->addScore(1, true);
    }
    enemy.setPreDistance(gap);
}

void CrashCarGameLayer::crash() {
    MusicManager::getInstance()->playGlobalCrash();
    stop();
    player_->dropDown({});
    unscheduleAllCallbacks();
    gameOver(kGameOverDelay);
}
