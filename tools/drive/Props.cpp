// drive's prop command: puts a spare scenery piece, prop or particle effect that no screen
// of the game shows on the running scene, over plain paper, so that it can be looked at.
//   prop stars | clouds | streaks | props | loading | dead0 | dead1 | spring | skateboard |
//        rider | board | landscape | hills | touch | particle0 .. particle4
#include <functional>
#include <map>

#include "Classes/scene/From123/GLCloudView.h"
#include "Classes/scene/SceneBase/GLGameLoadingLayer.h"
#include "Classes/scene/SceneBase/GLHuabanSprite.h"
#include "Classes/scene/SceneBase/GLRoleDeadSprite.h"
#include "Classes/scene/SceneBase/GLSceneNode.h"
#include "Classes/scene/SceneBase/GLScrollLine.h"
#include "Classes/scene/SceneBase/GLSkateBoard.h"
#include "Classes/scene/SceneBase/GLSpringSprite.h"
#include "Classes/scene/SceneBase/GLTouchNode.h"
#include "Classes/scene/SceneBase/ParticlePlayer.h"
#include "engine/core/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "tools/drive/Driver.h"

namespace drive {

namespace {

using engine::Node;
using engine::Vec2;

// Half the visible size each way: 540 by 960 gives (270, 480).
Vec2 centre() {
    engine::Size w = engine::director().visibleSize();
    return {w.width / 2, w.height / 2};
}

/// A prop placed at the centre of the window, at `scale`.
Node* centred(Node* prop, float scale) {
    prop->setPosition(centre());
    prop->setScale(scale);
    return prop;
}

// The number is cast to RoleDeadType unchecked; the table below passes only 0 and 1.
Node* fallenHero(int type) {
    GLRoleSprite* hero = GLRoleSprite::create(AnimType::Walk, 300);
    GLRoleDeadSprite::showDead(hero, RoleDeadType(type));
    // The hero's scale is read after showDead and set again unchanged, because centred always sets
    // one.
    return centred(hero, hero->scale());
}

// Unlike the other helpers this does not go through centred: the centre is handed to the effect,
// and the holder keeps its default position.
Node* particle(int type) {
    Node* holder = Node::create();
    ParticlePlayer::playParticle(holder, ParticleType(type), centre(), 2, false);
    return holder;
}

// The spring is set going before the hero is placed, and the hero keeps the scale it was created
// with.
Node* springHero() {
    GLRoleSpringSprite* hero = GLRoleSpringSprite::create(AnimType::Walk, 300);
    hero->getSpring()->springOut(0.2f);
    return centred(hero, hero->scale());
}

// Maps a prop's name to a function that makes it, so nothing is created until a name is asked for.
// The table is built on the first call and the same one is returned ever after, which lets callers
// compare iterators taken from separate calls.
const std::map<std::string, std::function<Node*()>>& props() {
    static const std::map<std::string, std::function<Node*()>> table = {
        {"stars", [] { return GLStarView::create(); }},
        {"clouds", [] { return GLCloudView::create(false); }},
        {"streaks", [] { return GLBottom::create(0); }},
        {"props",
         [] {
             // The width is read when the prop is made, not when the table is built, so it is the
             // visible width at that moment.
             return GLScrollView::create(
                 std::vector<std::string>{"scene_1_flower_1.png", "scene_1_flower_2.png"}, 4, 4, 300,
                 engine::director().visibleSize().width);
         }},
        {"loading", [] { return GLGameLoadingLayer::create([] {}); }},
        {"dead0", [] { return fallenHero(0); }},
        {"dead1", [] { return fallenHero(1); }},
        {"spring", springHero},
        {"skateboard", [] { return centred(GLSkateBoard::create(), 2); }},
        {"rider", [] { return centred(GLRoleWheelSprite::create(), 3); }},
        {"board", [] { return centred(GLHuabanSprite::create(), 3); }},
        {"landscape", [] { return GLSceneNode::create(0); }},
        {"hills",
         [] {
             return GLScrollLine::create({165, 214, 106, 255});
         }},
        {"touch", [] { return GLTouchNode::create(); }},
        {"particle0", [] { return particle(0); }},
        {"particle1", [] { return particle(1); }},
        {"particle2", [] { return particle(2); }},
        {"particle3", [] { return particle(3); }},
        {"particle4", [] { return particle(4); }},
    };
    return table;
}

}  // namespace

// Returns false, with nothing created, for an unknown name or when no scene is running. The caller
// must pass at least two words, as words[1] is read without a check.
bool Driver::prop(const Words& words) {
    auto found = props().find(words[1]);
    engine::Scene* scene = engine::director().runningScene();
    // This must come before found->second is used, since the end iterator may not be dereferenced.
    if (found == props().end() || !scene) {
        return false;
    }
    engine::Size w = engine::director().visibleSize();
    // The paper is opaque and as large as the visible area, so it covers the scene behind the
    // prop.
    auto* paper = engine::LayerColor::create({251, 246, 234, 255}, w.width, w.height);
    // The prop hangs from the paper, not the scene, so the two move and go away together.
    paper->addChild(found->second());
    scene->addChild(paper, 1000);
    return true;
}

}  // namespace drive
