/*
 * Offers helpers through one shared instance that keeps no state and works on the nodes passed in.
 * The motion methods place a node where needed, build an action and run it; none of them stops an
 * action that is already running, so callers do that before starting a new motion. The ready-made
 * effects go through showRemindText, which attaches its node to the running scene.
 */
#include "Classes/scene/SceneBase/GLViewUtil.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <utility>

#include "Classes/scene/SceneBase/GLMotionLoops.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Flow.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

using engine::Vec2;

namespace {

constexpr float kRemindTextSize = 100;
constexpr float kBlinkTime = 0.1f;
constexpr float kLineThickness = 20;

/// A picture when `text` names an atlas frame or a file, else the text itself.
engine::Node* remindNode(const std::string& text) {
    if (engine::SpriteFrameCache::instance().has(text) || engine::files().exists(text)) {
        return engine::Sprite::create(text);
    }
    engine::Node* label = engine::Label::createWithTTF(text, "en_content.ttf", kRemindTextSize);
    label->setColor({0, 0, 0});
    return label;
}

}  // namespace

GLViewUtil* GLViewUtil::getInstance() {
    static GLViewUtil* instance = new GLViewUtil();
    return instance;
}

float GLViewUtil::getNodeFactScale(const engine::Node* node) const {
    float scale = 1;
    for (; node; node = node->parent()) {
        scale *= node->scale();
    }
    return scale;
}

void GLViewUtil::changeParent(engine::Node* node, engine::Node* newParent) {
    if (node->parent() == newParent) {
        return;
    }
    // Place and total scale are read while the old parents still count; after the removal they
    // would be lost.
    Vec2 world = node->worldPosition();
    float scale = getNodeFactScale(node);
    // Removal may drop the last other reference, so this one keeps the node alive until it is
    // added again.
    engine::Ref<engine::Node> keep(node);
    node->removeFromParent();
    newParent->addChild(node);
    node->setPosition(newParent->convertToLocal(world));
    // A total scale of 2 under a parent at 0.5 becomes 4. The parent's scale must not be zero.
    node->setScale(scale / newParent->scale());
}

engine::Node* GLViewUtil::showRemindText(const std::string& text, Vec2 position) {
    engine::Scene* scene = engine::director().runningScene();
    if (!scene) {
        return nullptr;
    }
    engine::Node* node = remindNode(text);
    node->setPosition(position);
    node->setScale(0.5f);
    scene->addChild(node);
    // Grows for 0.4 s, stays for 0.5 s, then removes itself, so a caller that keeps the returned
    // pointer longer needs a reference of its own.
    node->run(engine::sequence(engine::easeBounceOut(engine::scaleTo(0.4f, 1)), engine::delay(0.5f),
                               engine::removeSelf()));
    return node;
}

engine::Node* GLViewUtil::showPerfectEffect() {
    engine::Size window = engine::director().visibleSize();
    return showRemindText("text_perfect.png", {window.width / 2, window.height / 2});
}

engine::Node* GLViewUtil::showTimeOverEffect() {
    engine::Size window = engine::director().visibleSize();
    return showRemindText("text_timeover.png", {window.width / 2, window.height / 2});
}

void GLViewUtil::shakeNode(engine::Node* node, int times) {
    auto* blink = engine::sequence(engine::fadeOut(kBlinkTime), engine::fadeIn(kBlinkTime));
    // kShakeForever is negative, so it is tested before the count; zero and other negatives run
    // nothing.
    if (times == kShakeForever) {
        node->run(engine::repeatForever(blink));
    } else if (times > 0) {
        node->run(engine::repeat(blink, unsigned(times)));
    }
}

engine::Sprite* GLViewUtil::drawSolidLine(engine::Node* parent, Vec2 from, Vec2 to, float) {
    auto* line = engine::Sprite::create("gl_line02.png");
    Vec2 d = to - from;
    engine::Size picture = line->contentSize();
    // The left middle of the picture sits on `from`, so stretching and turning carry the far end
    // to `to`. From (0, 0) to (300, 400) is 500 units, a scale of 5 for a picture 100 wide.
    line->setAnchor({0, 0.5f});
    line->setPosition(from);
    line->setScale(d.length() / picture.width, kLineThickness / picture.height);
    // The angle is negated: a line straight up has an atan2 of 90 degrees and is turned by -90.
    line->setRotation(float(-std::atan2(d.y, d.x) * 180 / std::numbers::pi));
    parent->addChild(line);
    return line;
}

void GLViewUtil::drawSolidRect(engine::Node* parent, const engine::Rect& rect, engine::Color4B colour) {
    auto* layer = engine::LayerColor::create(colour, rect.size.width, rect.size.height);
    layer->setPosition(rect.origin);
    parent->addChild(layer);
}

void GLViewUtil::runUpDownAction(engine::Node* node, Vec2 s, Vec2 a, Vec2 b, float speed, bool swap) {
    if (swap) {
        // Only the order of the two targets changes; the start s stays.
        std::swap(a, b);
    }
    node->setPosition(s);
    node->run(engine::repeatForever(glmotion::shuttle(s, a, b, speed)));
}

void GLViewUtil::runRandUpDownAction(engine::Node* node, Vec2 a, Vec2 b, float speed) {
    Vec2 s = glmotion::randomPointBetween(a, b);
    // The low bit of the random number picks which end comes first.
    runUpDownAction(node, s, a, b, speed, (lrand48() & 1) != 0);
}

void GLViewUtil::runSinUpDownAction(engine::Node* node, Vec2 s, Vec2 a, Vec2 b, float speed, bool swap) {
    if (swap) {
        std::swap(a, b);
    }
    node->setPosition(s);
    node->run(engine::repeatForever(glmotion::belt(s, a, b, speed)));
}

void GLViewUtil::runScaleBreathAction(engine::Node* node, float factor, float duration) {
    // Read once, so each cycle returns to the same scale: 0.5 with a factor of 1.2 goes to 0.6 and
    // back. A call in the middle of a breath would take that moment's scale as the resting one.
    float scale = node->scale();
    node->run(engine::repeatForever(
        engine::sequence(engine::scaleTo(duration, scale * factor), engine::scaleTo(duration, scale))));
}
