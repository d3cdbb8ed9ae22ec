/*
 * Flattens the running scene into a list of what it draws. listShown() follows the renderer's draw
 * order, keeps sprites that have a frame and labels that have text, and takes each one's world
 * centre and size from place(). With no running scene the list is empty.
 */
#include "tests/support/Shown.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

namespace harness {

using namespace engine;

namespace {
// The lengths of the transform's two axes give the scale whatever the rotation, so the size is the
// node's own and not its bounding box: a 100 x 50 sprite at scale 2, turned by 90 degrees, still
// reports 200 x 100.
Shown place(const Affine& world, Size s) {
    Vec2 c = world.apply({s.width / 2, s.height / 2});
    float w = std::hypot(world.a, world.b) * s.width, h = std::hypot(world.c, world.d) * s.height;
    return Shown{{}, {}, c.x, c.y, w, h};
}
}  // namespace

std::vector<Shown> listShown() {
    std::vector<Shown> result;
    Scene* scene = Director::instance().runningScene();
    if (!scene) {
        return result;
    }
    for (auto& [node, world] : Director::instance().renderer().order(scene)) {
        if (node->opacity() == 0) {
            continue;
        }
        if (auto* sprite = dynamic_cast<Sprite*>(node); sprite && sprite->frame()) {
            Shown s = place(world, sprite->contentSize());
            s.picture = sprite->frame()->name();
            result.push_back(s);
        } else if (auto* label = dynamic_cast<Label*>(node); label && !label->text().empty()) {
            Shown s = place(world, label->contentSize());
            s.text = label->text();
            result.push_back(s);
        }
    }
    return result;
}

std::string frameName(const engine::Sprite* sprite) {
    return sprite && sprite->frame() ? sprite->frame()->name() : std::string();
}

}  // namespace harness
