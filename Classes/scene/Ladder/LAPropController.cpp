/*
 * Rolls for a power-up when a cube asks for one and remembers enough to space them out. clearData
 * must run before the first roll, because it fills the weight table. A roll then passes the lock
 * and first-row checks, the spacing and a chance, and ends in a weighted draw repeated until the
 * placement rules accept it. The result counts for the spacing once refreshLastPropData reports
 * it. Locks are counted and released by row notifications.
 */
#include "Classes/scene/Ladder/LAPropController.h"

#include <cstdlib>

#include "Classes/scene/Ladder/LAPropNode.h"
#include "Classes/scene/Ladder/LadderGameLayerBase.h"
#include "Classes/util/Singleton.h"
#include "engine/core/Log.h"
#include "engine/input/NotificationCenter.h"

namespace {

constexpr int kFirstPropRow = 16;
constexpr int kAutoSpacing = 7, kManualSpacing = 30;
constexpr int kAutoChance = 5, kManualChance = 20;
constexpr int kRoleSpacing = 40;

using Info = LAPropController::LAPropInfo;
constexpr Info kAutoTable[] = {
    {LAPropType::Role, 9, LAPropController::AnyCube, true},
    {LAPropType::TwoStep, 72, LAPropController::OffPath, false},
    {LAPropType::RunAuto, 3, LAPropController::OnPath, true},
    {LAPropType::FillAllEmpty, 3, LAPropController::AnyCube, true},
};
constexpr size_t kManualRowsFrom = 2;  // the manual table is the last two rows

// Without a running game layer the automatic mode is assumed.
bool autoMode() {
    return !LadderGameLayerBase::instance || LadderGameLayerBase::instance->getAutoMode();
}

}  // namespace

LAPropController* LAPropController::getInstance() {
    return singleton::firstUse<LAPropController>([] { return new LAPropController(); });
}

void LAPropController::clearData() {
    // The automatic table weighs 87 in total; the manual one, with RunAuto and FillAllEmpty only,
    // weighs 6.
    table_.assign(std::begin(kAutoTable) + (autoMode() ? 0 : kManualRowsFrom), std::end(kAutoTable));
    totalWeight_ = 0;
    for (const Info& info : table_) {
        totalWeight_ += info.weight;
    }
    // With more than 40 rows demanded since the last Role, a start at -20 keeps that kind away
    // until row 21.
    lastRoleRow_ = -20;
    last_ = {0, 0, LAPropType::None};
    lockCount_ = 0;
    // Goes with the zeroed lock count: an observer left from the last round would later push the
    // count below 0.
    engine::NotificationCenter::instance().removeAll(this);
    resetLadderPropState();
}

void LAPropController::dropObservers() {
    engine::NotificationCenter::instance().removeAll(this);
}

LAPropType LAPropController::generateProp(int row, int, bool onPath) {
    if (lockCount_ >= 1 || row < kFirstPropRow) {
        return LAPropType::None;
    }
    bool automatic = autoMode();
    int divisor = kAutoChance;
    if (last_.type != LAPropType::None) {
        // In automatic mode a prop in row 16 allows the next from row 23 on.
        if (row - last_.row < (automatic ? kAutoSpacing : kManualSpacing)) {
            return LAPropType::None;
        }
        divisor = automatic ? kAutoChance : kManualChance;
    }
    if (lrand48() % divisor != 0) {
        return LAPropType::None;
    }
    LAPropType type = getRandProp(row, onPath);
    if (type == LAPropType::Role) {
        // Noted at the roll, not when the prop is placed.
        lastRoleRow_ = row;
    }
    return type;
}

LAPropType LAPropController::getRandProp(int row, bool onPath) {
    if (!autoMode()) {
        return LAPropType::None;
    }
    // The automatic table guarantees an end: off the path TwoStep is accepted, and on it at least
    // one of RunAuto and FillAllEmpty differs from the last kind. A changed table must keep an
    // acceptable kind for both cases.
    for (;;) {
        LAPropType type = getRandPropWithWeight();
        if (!refuses(type, row, onPath)) {
            return type;
        }
    }
}

bool LAPropController::refuses(LAPropType type, int row, bool onPath) const {
    // No kind may follow itself except TwoStep, which carries most of the weight.
    if (type == last_.type && type != LAPropType::TwoStep) {
        return true;
    }
    if (type == LAPropType::Role) {
        int heroes = LadderGameLayerBase::instance ? LadderGameLayerBase::instance->getQueueRoleNumber() : 1;
        if (heroes >= LadderGameLayerBase::kMaxQueue || row - lastRoleRow_ <= kRoleSpacing) {
            return true;
        }
    }
    Placement placement = getPropInfo(type).placement;
    return (placement == OnPath && !onPath) || (placement == OffPath && onPath);
}

LAPropType LAPropController::getRandPropWithWeight() {
    if (totalWeight_ <= 0) {
        return LAPropType::None;
    }
    // In the automatic table 0 to 8 gives Role, 9 to 80 TwoStep, 81 to 83 RunAuto and 84 to 86
    // FillAllEmpty.
    long r = lrand48() % totalWeight_;
    long sum = 0;
    for (const Info& info : table_) {
        sum += info.weight;
        if (sum > r) {
            return info.type;
        }
    }
    return LAPropType::None;
}

LAPropController::LAPropInfo LAPropController::getPropInfo(LAPropType type) const {
    for (const Info& info : table_) {
        if (info.type == type) {
            return info;
        }
    }
    // A kind missing from the current table may stand on any cube and is not removed when taken.
    return {type, 0, AnyCube, false};
}

void LAPropController::refreshLastPropData(const LAPropData& data) {
    last_ = data;
}

void LAPropController::addLock() {
    ++lockCount_;
    engine::logDebug("+addlock count:{}", lockCount_);
}

void LAPropController::minusLock() {
    --lockCount_;
    engine::logDebug("-minusLock count:{}", lockCount_);
    engine::check(lockCount_ >= 0, "lock count below 0");
}

// Pairs with addLock: the event for this row gives back one lock.
void LAPropController::addObserverWithGlRow(int row) {
    engine::NotificationCenter::instance().add(this, lockEventName(row),
                                               [this](engine::Object* object) { eventMinusLocked(object); });
    engine::logDebug("+添加通知 glrow:{}", row);
}

void LAPropController::eventMinusLocked(engine::Object* object) {
    auto* payload = dynamic_cast<LARowObject*>(object);
    if (!payload) {
        return;
    }
    engine::logDebug("-收到通知 glrow:{}", payload->row);
    // The observer goes before the lock is released, so a repeated event for the row cannot
    // release it twice.
    engine::NotificationCenter::instance().remove(this, lockEventName(payload->row));
    minusLock();
}
