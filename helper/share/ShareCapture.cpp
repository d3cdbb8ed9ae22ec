// The two share helpers: they prepare a picture in the writable folder before the host shares it.
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/render/ImageFile.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "helper/PlatformUtil.h"
#include "helper/share/PictureFile.h"
#include "helper/share/ShareFormat.h"

namespace {

constexpr const char* kShareIcon = "share_icon.png";
constexpr int kFlashZ = 1000;
constexpr float kFlashTime = 0.5f;
constexpr float kShareDelay = 0.1f;

engine::ImageFileFormat fileFormat(const std::string& name) {
    return getFormat(name) == ShareImageFormat::PNG ? engine::ImageFileFormat::Png
                                                    : engine::ImageFileFormat::Jpeg;
}

/// Draws the node into a picture of that size and writes it under the plain name in the
/// writable folder; the path, or nothing when the name is refused or the write fails.
std::string saveDrawing(engine::Node* node, engine::Size size, const std::string& name) {
    // The name becomes part of a path below, so it is checked before anything is drawn or written;
    // a name with a slash ends here.
    if (!isPlainPictureName(name)) {
        engine::logError("refused to write a shared picture under the name {}", name);
        return {};
    }
    auto* picture = engine::RenderTexture::create(int(size.width), int(size.height));
    picture->render(node);
    std::string path = engine::files().writablePath() + name;
    return engine::writeImageFile(picture->readImage(), path, fileFormat(name)) ? path : std::string{};
}

}  // namespace

void PlatformUtil::captrueRunningScene(const std::string& text, const std::string& fileName) {
    engine::Scene* scene = engine::director().runningScene();
    if (!scene) {
        return;
    }
    // The picture is taken before the flash is added, or the white layer would be in it.
    std::string path = saveDrawing(scene, engine::director().visibleSize(), fileName);
    if (path.empty()) {
        return;
    }
    auto* flash = engine::LayerColor::create({255, 255, 255, 255});
    // The share comes after both fades, 1 s in all, and before the flash removes itself. Text and
    // path are captured by value because this function has returned by then.
    flash->run(engine::sequence(engine::fadeIn(kFlashTime), engine::fadeOut(kFlashTime),
                                engine::call([this, text, path] { share(text, path); }),
                                engine::removeSelf()));
    scene->addChild(flash, kFlashZ);
}

void PlatformUtil::captureShareImageFromResource(const std::string& text, const std::string& image) {
    engine::Scene* scene = engine::director().runningScene();
    if (!scene) {
        return;
    }
    std::string path = image;
    // Only this icon is redrawn into the writable folder, and its path there replaces the name;
    // any other image is handed to share() just as it was given.
    if (image == kShareIcon) {
        engine::Sprite* icon = engine::Sprite::create(image);
        // With the anchor in the corner, the icon fills a picture of its own size; a centred
        // anchor would leave part of it outside.
        icon->setAnchor({0, 0});
        path = saveDrawing(icon, icon->contentSize(), image);
        if (path.empty()) {
            return;
        }
    }
    // The scene runs the wait, so the share is called 0.1 s later and not from within this call.
    scene->run(engine::sequence(engine::delay(kShareDelay),
                                engine::call([this, text, path] { share(text, path); })));
}
