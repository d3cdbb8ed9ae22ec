/*
 * Drives an endless chain of hops: each hop ends in a landing, and the landing starts the next hop
 * unless the hero is dead. The unit supplies the column to head for, and its grid group supplies
 * the cells and their points. The row and column fields hold the target while a hop is under way.
 * Either kind of death stops the chain, and the first one hands its row to the game layer and ends
 * the round.
 */
#include "Classes/scene/DoubleEater/DEPlayerSprite.h"

#include "Classes/MusicManager.h"
#include "Classes/scene/DoubleEater/DEGridGroup.h"
#include "Classes/scene/DoubleEater/DEUnitGameBase.h"
#include "Classes/scene/DoubleEater/DoubleEaterGameLayer.h"
#include "Classes/scene/SceneBase/VKMoveVarBy.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

using engine::Vec2;

namespace {

// A straight hop rises a little before it drops.
constexpr float kRiseTime = 0.16f, kDropTime = 0.24f;
constexpr float kRise = 0.18f;
constexpr float kShowFade = 0.5f, kShowLift = 20;
constexpr float kBlinkHalf = 0.1f;
constexpr float kGameOverDelay = 1;

}  // namespace

bool DEPlayerSprite::init(DEUnitGameBase* unit) {
    const float s = engine::director().visibleSize().width / 1080;
    if (!GLRoleSprite::init(AnimType::FaceDown, kHeight * s, 1)) {
        return false;
    }
    unit_ = unit;
    // The anchor at the bottom centre puts the feet on the grid point.
    setAnchor({0.5f, 0});
    return true;
}

void DEPlayerSprite::setStartPos(GLPos pos) {
    row_ = pos.row;
    column_ = pos.column;
    setPosition(unit_->getGridGroup()->getGridPoint(pos));
}

void DEPlayerSprite::jumpToNextGrid() {
    DEGridGroup* group = unit_->getGridGroup();
    const GLPos target{row_ + 1, unit_->getCurRoadIndex()};
    if (DEGridSprite* cell = group->getGridSprite(target)) {
        cell->willBeVisieted(kHopTime);
    }
    // The cell dips as it is landed on, so the hop heads for the row's fixed point.
    const Vec2 point = group->getGridPoint(target);
    engine::ActionPtr hop = nullptr;
    // The two moves add up to d: a straight drop of 200 first rises 36 in 0.16 s, then falls 236
    // in 0.24 s, which makes kHopTime in all.
    if (target.column == column_) {
        const Vec2 d = point - position();
        hop = engine::sequence(VKMoveVarBy::create(kRiseTime, d * -kRise, VarType::Decelerate),
                               VKMoveVarBy::create(kDropTime, d * (1 + kRise), VarType::Accelerate));
    } else {
        hop = engine::jumpTo(kHopTime, point, kJumpHeight, 1);
    }
    // Changed before the hop runs, since landed() reads them to find its cell. A column switched
    // in mid-hop counts only for the hop after it.
    row_ = target.row;
    column_ = target.column;
    run(engine::sequence(hop, engine::call([this] { landed(); })), kMoveTag);
}

void DEPlayerSprite::landed() {
    if (unit_->isFirstUnit()) {
        MusicManager::getInstance()->playEffect(row_ % 2 ? EffectType::LaLeft : EffectType::LaRight);
    }
    if (DEGridSprite* cell = unit_->getGridGroup()->getGridSprite({row_, column_})) {
        cell->playerJumpToMe();
    }
    // Read after the cell has been told, so that a death during that call ends the chain.
    if (!getGlRoleDead()) {
        jumpToNextGrid();  // at once: a delay would let the scroll run away
    }
}

void DEPlayerSprite::showWhatIEat(const std::string& file) {
    engine::Sprite* shown = engine::Sprite::create(file);
    const engine::Size size = contentSize();
    shown->setPosition(size.width / 2, size.height + shown->contentSize().height / 2 + kShowLift);
    addChild(shown);
    shown->run(engine::sequence(engine::fadeOut(kShowFade), engine::removeSelf()));
}

void DEPlayerSprite::ohNoIDie() {
    setGlRoleDead(true);
    stopAllActions();
    DoubleEaterGameLayer* layer = DoubleEaterGameLayer::instance;
    if (!layer || layer->getGamePause()) {
        return;  // the other hero died first
    }
    // continueGame() restarts both heroes on this row, so only the first death may set it.
    layer->setRoleReachRowIndex(row_);
    layer->pauseGame();
    layer->gameOver(kGameOverDelay);
}

void DEPlayerSprite::ohIEatABone() {
    glShowSpriteFrame(AnimType::FaceDie, 1);
    ohNoIDie();
    MusicManager::getInstance()->playEffect(EffectType::Die);
}

void DEPlayerSprite::ohIMissMyFood() {
    ohNoIDie();
    // Has to follow ohNoIDie(), whose stopAllActions() would end the blinking.
    run(engine::repeatForever(engine::sequence(engine::fadeOut(kBlinkHalf), engine::fadeIn(kBlinkHalf))));
    MusicManager::getInstance()->playEffect(EffectType::LaFast);
}
