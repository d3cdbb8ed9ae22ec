/*
 * Builds a cell with the prop that its type calls for and settles what a landing on it means. A
 * cell reaches its track through its parents, batch then group, and from there finds its brother
 * cell and the hero. Type and picture are separate state: eating takes the picture away and leaves
 * the type.
 */
#include "Classes/scene/DoubleEater/DEGridSprite.h"

#include "Classes/scene/DoubleEater/DEGridGroup.h"
#include "Classes/scene/DoubleEater/DEPlayerSprite.h"
#include "Classes/scene/DoubleEater/DEUnitGameBase.h"
#include "Classes/scene/DoubleEater/DoubleEaterGameLayer.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

namespace {

constexpr float kBlinkHalf = 0.1f;

const char* propFile(DEGridType type) {
    switch (type) {
        case DEGridType::Chicken:
            return "de_chicken.png";
        case DEGridType::Bone:
            return "de_bone.png";
        case DEGridType::Normal:
            break;
    }
    // Normal ends up here, and init takes the null to mean a cell without a prop.
    return nullptr;
}

engine::Action* blinkForever() {
    return engine::repeatForever(engine::sequence(engine::fadeOut(kBlinkHalf), engine::fadeIn(kBlinkHalf)));
}

}  // namespace

bool DEPropSprite::init(const std::string& file) {
    filename_ = file;
    return Sprite::init(file);
}

bool DEGridSprite::init(DEGridType type) {
    // Scales the cell with the window width: 150 at 1080, 100 at 720.
    const float s = engine::director().visibleSize().width / 1080;
    if (!GLGridSprite::init(kWidth * s)) {
        return false;
    }
    type_ = type;
    if (const char* file = propFile(type)) {
        prop_ = DEPropSprite::create(file);
        // Anchored at the middle of its lower edge, the picture stands on the cell's centre.
        prop_->setAnchor({0.5f, 0});
        prop_->setPosition(contentSize().width / 2, contentSize().height / 2);
        addChild(prop_, kPropZ);
    }
    return true;
}

void DEGridSprite::changeGridTypeToNormal() {
    type_ = DEGridType::Normal;
    removeProp();
}

void DEGridSprite::removeProp() {
    if (prop_) {
        prop_->removeFromParent();
        prop_ = nullptr;
    }
}

// Cells live in their group's batch.
DEGridGroup* DEGridSprite::group() const {
    engine::Node* batch = parent();
    // The cast is unchecked, so a cell's parent must be a batch whose own parent is a DEGridGroup.
    // A cell without a parent gives null.
    return batch ? static_cast<DEGridGroup*>(batch->parent()) : nullptr;
}

DEGridSprite* DEGridSprite::getBrotherGridSprite() const {
    DEGridGroup* cells = group();
    // 1 - column swaps 0 and 1.
    return cells ? cells->getGridSprite({pos_.row, 1 - pos_.column}) : nullptr;
}

void DEGridSprite::playerJumpToMe() {
    DEGridGroup* cells = group();
    if (!cells) {
        return;
    }
    DEPlayerSprite* hero = cells->getUnit()->getPlayerSprite();
    if (type_ == DEGridType::Normal) {
        DEGridSprite* brother = getBrotherGridSprite();
        // An empty cell counts as a miss only beside a chicken; beside a bone or another empty
        // cell the landing does nothing.
        if (brother && brother->getGridType() == DEGridType::Chicken) {
            hero->ohIMissMyFood();
            // The brother may be of type Chicken with its picture already eaten, hence the test.
            if (brother->getPropSprite()) {
                brother->getPropSprite()->run(blinkForever());
            }
        }
    } else if (type_ == DEGridType::Chicken) {
        DoubleEaterGameLayer::instance->getScoreNode()->addScore(1, true);
    } else {
        hero->ohIEatABone();
    }
    if (prop_) {
        // The file name is read before removeProp, which lets go of the prop that holds it.
        hero->showWhatIEat(prop_->getFilename());
        removeProp();  // the type stays
    }
}
