/*
 * Runs the start-up as a chain of scheduled calls: init shows the splash, startLoad swaps it for
 * the progress display, and loadingDelay then performs one numbered step per call. Between steps
 * loadingDelay and loadingDelayTransfer schedule each other, with step_ as the only counter. After
 * the last step loadComplete moves on to the first page.
 */
#include "Classes/scene/LoadingScene.h"

#include <algorithm>
#include <string>

#include "Classes/AnimManager.h"
#include "Classes/GlobalData.h"
#include "Classes/MusicManager.h"
#include "Classes/SceneManager.h"
#include "Classes/scene/HeroPurchaseRecord.h"
#include "Classes/scene/LoadingLogo.h"
#include "Classes/util/Language.h"
#include "engine/core/Director.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"

namespace {

constexpr float kSplashTime = 0.2f;   // before loading starts
constexpr float kLeavingTime = 0.2f;  // after the last step
constexpr int kWeightedSteps = 15;
constexpr int kLastAtlasStep = 11;
constexpr int kLanguageAtlasStep = 7;
constexpr float kNoticeY = 500;
constexpr float kNoticeScale = 0.7f;

/// The atlas that a step from 1 to 11 loads: 1 to 6, the language's 7 or 8, then 9 to 12.
int atlasOfStep(int step, Language language) {
    if (step < kLanguageAtlasStep) {
        return step;
    }
    if (step == kLanguageAtlasStep) {
        return language == Language::Chinese ? 7 : 8;
    }
    // Only one of atlases 7 and 8 is loaded, so the later steps run one behind: step 8 loads atlas
    // 9.
    return step + 1;
}

}  // namespace

bool LoadingScene::init() {
    HeroPurchaseRecord::settleInterrupted();
    engine::Size window = engine::director().visibleSize();
    firstBackground_ = engine::Sprite::create("loading_bg.png");
    engine::Size picture = firstBackground_->contentSize();
    firstBackground_->setPosition({window.width / 2, window.height / 2});
    // An empty picture would make the scale below divide by zero.
    if (picture.width > 0 && picture.height > 0) {
        // The larger ratio covers the whole window, cutting off the excess: a 1080 by 1920 picture
        // in a 1080 by 2400 window is scaled by 1.25 and becomes 1350 wide.
        firstBackground_->setScale(std::max(window.width / picture.width, window.height / picture.height));
    }
    addChild(firstBackground_);
    scheduleOnce(&LoadingScene::startLoad, kSplashTime);
    return true;
}

void LoadingScene::startLoad(float) {
    firstBackground_->removeFromParent();
    // The parent has let go of the splash, so the pointer must not be used again.
    firstBackground_ = nullptr;
    addVarBgAndViews();
    if (deviceLanguage() == Language::Chinese) {
        auto* notice = engine::Sprite::create("text_corvane.png");
        notice->setPosition({engine::director().visibleSize().width / 2, kNoticeY});
        notice->setScale(kNoticeScale);
        addChild(notice);
    }
    // Added after the background, so that it is drawn over it.
    logo_ = LoadingLogo::create(kWeightedSteps);
    addChild(logo_);
    step_ = 0;
    loadingDelayTransfer(0);
}

// Adds one frame of waiting before the next step; loadingDelay waits another before it calls this,
// which makes the two frames between steps.
void LoadingScene::loadingDelayTransfer(float) {
    scheduleOnce(&LoadingScene::loadingDelay, engine::kFrameTime);
}

void LoadingScene::loadingDelay(float) {
    ++step_;
    loadStep(step_);
    // The weight is added after the work, so the percentage counts finished steps. Step 15 reaches
    // 100 %, and step 16 lies beyond the total and adds nothing.
    if (step_ <= kWeightedSteps) {
        logo_->addWeight(1);
    }
    if (step_ < kStepCount) {
        scheduleOnce(&LoadingScene::loadingDelayTransfer, engine::kFrameTime);
        return;
    }
    GlobalData::getInstance();
    scheduleOnce(&LoadingScene::loadComplete, kLeavingTime);
}

// A step without a branch here, such as 15, loads nothing but still takes its turn in the chain.
void LoadingScene::loadStep(int step) {
    // The first ten atlases keep half their size on the device; the last atlas and every
    // picture after it keep their full colour depth for the rest of the run.
    if (step == 1) {
        engine::Texture::setDefaultPixelFormat(engine::PixelFormat::RGBA4444);
    } else if (step == kLastAtlasStep) {
        // Set before this step's own atlas is loaded below, because the default applies to
        // textures made after it.
        engine::Texture::setDefaultPixelFormat(engine::PixelFormat::RGBA8888);
    }
    if (step <= kLastAtlasStep) {
        int atlas = atlasOfStep(step, deviceLanguage());
        engine::SpriteFrameCache::instance().loadAtlas(std::to_string(atlas) + ".plist");
    } else if (step == 12) {
        engine::TextureCache::instance().load("ob_circle_mask.png");
        engine::TextureCache::instance().load("mail_text.png");
    } else if (step == 13) {
        AnimManager::getInstance()->load();
    } else if (step == 14) {
        MusicManager::getInstance()->preloadEffects();
    }
}

void LoadingScene::loadComplete(float) {
    SceneManager::getInstance()->gotoScene(SceneType::FirstPage);
}
