#include "helper/share/ADHelper.h"

#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "helper/GameDataHelper.h"
#include "helper/PlatformUtil.h"
#include "helper/share/ADLayer.h"
#include "helper/share/ImageDownloader.h"
#include "helper/share/PictureFile.h"

namespace {

constexpr int kLayerZ = 10000;

void pictureStored(const std::string& error) {
    if (!error.empty()) {
        engine::logWarning("promotion picture not shown: {}", error);
        return;
    }
    ADHelper::getInstance()->readyShowADLayer();
}

}  // namespace

ADHelper* ADHelper::getInstance() {
    static auto* instance = new ADHelper();  // lives for the whole run
    return instance;
}

void ADHelper::startRequestImage(const std::string& url, const std::string& imageName, const std::string& app,
                                 bool tapOpens) {
    scene_ = engine::director().runningScene();
    url_ = url;
    path_ = engine::files().writablePath() + imageName;
    engine::logDebug("promotion picture {} ({})", path_, imageName);
    app_ = app;
    if (app.empty()) {
        return;
    }
    if (!isPlainPictureName(imageName)) {
        engine::logError("promotion picture refused: '{}' is not a plain picture name", imageName);
        return;
    }
    tapOpens_ = tapOpens;
    ImageDownloader::start(url, path_, pictureStored);
}

void ADHelper::readyShowADLayer() {
    // A new picture under an old name must not show the old one from the cache.
    engine::TextureCache::instance().add(path_, nullptr);
    engine::Scene* running = engine::director().runningScene();
    if (!running) {
        return;
    }
    running->scheduleOnce(
        "ADHelper__readyShowADLayer",
        [this](float) {
            bool sameScene = engine::director().runningScene() == scene_.get();
            scene_.reset();
            if (sameScene) {
                showADLayer();
            } else {
                inappPrepare_ = true;
            }
        },
        engine::kFrameTime);
}

void ADHelper::showADLayer() {
    inappPrepare_ = false;
    if (engine::Scene* running = engine::director().runningScene()) {
        running->addChild(ADLayer::create(), kLayerZ);
    }
}

void PlatformUtil::showadLayer(const std::string& url, const std::string& imageName, const std::string& app,
                               bool tapOpens) {
    if (GameDataHelper::getInstance()->getValue(GameDataHelperType::Launches) == 1) {
        return;
    }
    ADHelper::getInstance()->startRequestImage(url, imageName, app, tapOpens);
}
