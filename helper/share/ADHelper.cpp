/*
 * Takes a promotion request from the host to the screen. showadLayer passes it to
 * startRequestImage, which records it and starts the download; success leads to readyShowADLayer,
 * and one frame later the layer is either shown or marked as pending. The layer reads the path,
 * the app and the tap rule back from this single object.
 */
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

void notShown(const std::string& url, const std::string& reason) {
    engine::logWarning("promotion picture from {} not shown: {}", url, reason);
}

}  // namespace

ADHelper* ADHelper::getInstance() {
    static auto* instance = new ADHelper();  // lives for the whole run
    return instance;
}

void ADHelper::startRequestImage(const std::string& url, const std::string& imageName, const std::string& app,
                                 bool tapOpens) {
    engine::Scene* running = engine::director().runningScene();
    sceneSerial_ = running ? running->serial() : 0;
    url_ = url;
    path_ = engine::files().writablePath() + imageName;
    engine::logDebug("promotion picture {} ({})", path_, imageName);
    app_ = app;
    if (app.empty()) {
        notShown(url, "no app to promote");
        return;
    }
    // The name has already been joined to the writable folder, so it must pass this test before
    // the download may write to that path.
    if (!isPlainPictureName(imageName)) {
        notShown(url, "'" + imageName + "' is not a plain picture name");
        return;
    }
    tapOpens_ = tapOpens;
    // The callback copies the address and finds the helper through getInstance, so it depends on
    // no local of this call. A refused start never calls it, which keeps the warning to one per
    // request.
    std::string refused = ImageDownloader::start(url, path_, [url](const std::string& error) {
        if (error.empty()) {
            getInstance()->readyShowADLayer();
        } else {
            notShown(url, error);
        }
    });
    if (!refused.empty()) {
        notShown(url, refused);
    }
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
            engine::Scene* now = engine::director().runningScene();
            // A request made on scene 7 is shown only while scene 7 still runs; on scene 8 it
            // becomes pending.
            if (now && now->serial() == sceneSerial_) {
                showADLayer();
            } else {
                inappPrepare_ = true;
            }
        },
        engine::kFrameTime);
}

void ADHelper::showADLayer() {
    // Lowered first, so a pending picture is offered once.
    inappPrepare_ = false;
    if (engine::Scene* running = engine::director().runningScene()) {
        running->addChild(ADLayer::create(), kLayerZ);
    }
}

void PlatformUtil::showadLayer(const std::string& url, const std::string& imageName, const std::string& app,
                               bool tapOpens) {
    // The PlatformUtil constructor has already counted this run, so 1 means the first launch, when
    // the request is dropped before any download.
    if (GameDataHelper::getInstance()->getValue(GameDataHelperType::Launches) == 1) {
        return;
    }
    ADHelper::getInstance()->startRequestImage(url, imageName, app, tapOpens);
}
