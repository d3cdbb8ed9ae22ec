/*
 * Holds what all cubes share: status pictures, the landing dip, the number label and the debris of
 * a broken thorn, together with the factory that feeds them through the sprite pool. A cube is
 * initialised once but refreshed each time the factory hands it out, so whatever a landing alters
 * has to be undone in refershInfo(). The caller then places it, sets its index and calls appear().
 */
#include "Classes/scene/TwoThree/TTCubeSprite.h"

#include "Classes/scene/SceneBase/CacheSpriteManager.h"
#include "Classes/scene/SceneBase/VKMoveVarBy.h"
#include "Classes/scene/TwoThree/TTCubeKinds.h"
#include "Classes/scene/TwoThree/TTScrollNode.h"
#include "Classes/scene/TwoThree/TwoThreeGameLayerBase.h"
#include "Classes/util/Singleton.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"

using namespace engine;

namespace {

constexpr float kDipDepth = 20;
constexpr float kDipTime = 0.1f;
constexpr float kTextSize = 100;
constexpr float kPulseScale = 1.2f;
constexpr float kPulseTime = 0.5f;
constexpr float kTextRise = 100;
constexpr float kTextFadeTime = 0.3f;
constexpr int kDebrisZ = -1;
constexpr float kDebrisDelay = 0.15f;
constexpr float kImageTurn = -45;
constexpr float kImageWidth = 119;  // on screen

}  // namespace

bool TTCubeSprite::init(const std::array<std::string, 3>& pictures) {
    if (!CacheSprite::init(pictures[Plain])) {
        return false;
    }
    pictures_ = pictures;
    // A plain picture 340 wide gives a scale of 0.5. The scale comes from that picture alone, so
    // the other two need the same width to come out at the same size.
    setScale(kWidth / contentSize().width);  // one size for all statuses: set once
    setAnchor({0.5f, 0});
    return true;
}

// Subclasses call this first and then add their own values. The label is null for kinds without a
// number.
void TTCubeSprite::refershInfo() {
    if (label_) {
        refreshTextInfo();
    }
    visited_ = false;
    setVisible(true);
    showStatus(Plain);
}

void TTCubeSprite::activate() {
    showStatus(Landed);
    // The visited flag stops the group from setting this cube back to plain when it marks the next
    // targets.
    visited_ = true;
    activateAction();
}

// Down 20 and back up 20, as relative moves that cancel out, so the cube's resting place need not
// be stored.
void TTCubeSprite::activateAction() {
    run(sequence(VKMoveVarBy::create(kDipTime, {0, -kDipDepth}, VarType::Decelerate),
                 VKMoveVarBy::create(kDipTime, {0, kDipDepth}, VarType::Accelerate)));
}

void TTCubeSprite::appear(bool) {}

void TTCubeSprite::showStatus(int status) {
    // The status indexes the picture array, so a value outside 0 to 2 is ignored.
    if (status >= Plain && status <= Landed) {
        setFrame(pictures_[size_t(status)]);
    }
}

Vec2 TTCubeSprite::getCenterPosition() const {
    // The anchor is at the bottom, so the middle is half the scaled height up: 50 above the
    // position for a picture 200 high at scale 0.5.
    return position() + Vec2{0, contentSize().height * scaleY() / 2};
}

void TTCubeSprite::addImage(const std::string& picture) {
    Sprite* image = Sprite::create(picture);
    image->setPosition(contentSize().width / 2, contentSize().height / 2);
    image->setRotation(kImageTurn);
    // The child inherits the cube's scale, so it is divided out. On a cube at 0.5, a picture 238
    // wide gets scale 1 and shows 119 wide.
    image->setScale(kImageWidth / scale() / image->contentSize().width);
    addChild(image);
}

void TTCubeSprite::showZhazha(float scale) {
    TwoThreeGameLayerBase* layer = TwoThreeGameLayerBase::instance;
    if (!layer) {
        return;
    }
    Sprite* debris = Sprite::create("tt_zhazha.png");
    debris->setAnchor({0.5f, 0});
    debris->setPosition(position());
    debris->setScale(scale);
    debris->setVisible(false);
    // The debris belongs to the scroll parent, not to the cube, so it does not vanish when the
    // thorn is hidden or recycled. It starts hidden and shows after 0.15 seconds.
    layer->getScrollParent()->addChild(debris, kDebrisZ);
    layer->keepDebris(debris);
    debris->run(sequence(delay(kDebrisDelay), show()));
}

void TTCubeSprite::addNumberText(const std::string& text) {
    label_ = Label::createWithTTF(text, "en_number.ttf", kTextSize);
    addChild(label_);
}

// Undoes what textDisappear() left, a faded and raised label. The old actions stop first, or a
// reused label would run its earlier pulse along with the new one.
void TTCubeSprite::refreshTextInfo() {
    label_->stopAllActions();
    label_->setOpacity(255);
    label_->setPosition(contentSize().width / 2, contentSize().height / 2);
    label_->setRotation(0);
    label_->setScale(1);
    label_->run(repeatForever(sequence(scaleTo(kPulseTime, kPulseScale), scaleTo(kPulseTime, 1))));
}

// The pulse stops before the fade. The label stays a child of the cube, invisible, ready for the
// next refresh.
void TTCubeSprite::textDisappear() {
    label_->stopAllActions();
    label_->run(spawn(fadeOut(kTextFadeTime), moveBy(kTextFadeTime, {0, kTextRise})));
}

TTCubeSpriteFactory* TTCubeSpriteFactory::getInstance() {
    return singleton::firstUse<TTCubeSpriteFactory>([] { return new TTCubeSpriteFactory(); });
}

// Registers the maker for this pool kind, so the first getInstance() has to come before the pool
// is asked for a cube. The pool knows types as plain ints, turned back into the enum here.
TTCubeSpriteFactory::TTCubeSpriteFactory() {
    CacheSpriteManager::getInstance()->setCreateCacheSpriteFunc(TTCubeSprite::kPoolKind, [this](int type) {
        return static_cast<CacheSprite*>(createCubeSprite(TTCubeType(type)));
    });
}

TTCubeSprite* TTCubeSpriteFactory::createCubeSprite(TTCubeType type) {
    switch (type) {
        case TTCubeType::Normal:
            return TTNormalCubeSprite::create();
        case TTCubeType::Coin:
            return TTCoinCubeSprite::create();
        case TTCubeType::PlusScore:
            return TTPlusScoreCubeSprite::create();
        case TTCubeType::MinusScore:
            return TTMinusScoreCubeSprite::create();
        case TTCubeType::Kill:
            return TTKillCubeSprite::create();
        case TTCubeType::SuperKill:
            return TTSuperKillCubeSprite::create();
        case TTCubeType::Twice:
            return TTTwiceTimesForStepCubeSprite::create();
    }
    check(false, "no such cube type");
    return nullptr;
}

TTCubeSprite* TTCubeSpriteFactory::createCubeSpriteFromCache(TTCubeType type) {
    // The cast holds because the maker registered for this kind returns only TTCubeSprites.
    auto* cube = static_cast<TTCubeSprite*>(
        CacheSpriteManager::getInstance()->newCacheSprite(TTCubeSprite::kPoolKind, int(type)));
    if (!cube) {
        return nullptr;
    }
    // The type is set after the refresh, so a refershInfo() override cannot rely on getCubeType().
    cube->refershInfo();
    cube->setCubeType(type);
    return cube;
}
