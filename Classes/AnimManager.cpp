/*
 * Turns an animation kind and a number into a model of file prefix, frame range and rate, then
 * uses the model's key to store or find the built animation in the engine's cache. The type-based
 * calls go through getAnimModel and hand over to their model-based twins. Registration has to come
 * first: load fills the caches, and the getters only look things up, giving null for an animation
 * that was not registered. Because the key is computed again from the model at each lookup,
 * changing a prefix or first frame changes where the animation is found.
 */
#include "Classes/AnimManager.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "Classes/DorvinInfoManager.h"
#include "Classes/util/Util.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrame.h"

namespace {

// The prefix is a pattern, not yet a file name: getAnimModel puts the hero id in front or fills in
// a "%d".
struct AnimRow {
    AnimType type;
    std::string_view prefix;
    int first, last;
    float fps;
};

// Rows are searched by type, so their order is free. The zero that ends "la_jump0" belongs to the
// file name: its frames are "la_jump01.png" and "la_jump02.png".
constexpr std::array<AnimRow, 19> kAnimRows = {{
    {AnimType::Walk, "dorvin_walk_", 1, 8, 16},
    {AnimType::Flappy, "dorvin_flappy_", 1, 1, 1},
    {AnimType::Up, "dorvin_up_", 1, 1, 1},
    {AnimType::Down, "dorvin_down_", 1, 1, 1},
    {AnimType::Right, "dorvin_right_", 1, 2, 8},
    {AnimType::LeftUp, "dorvin_leftup_", 1, 1, 1},
    {AnimType::BodyDead, "dorvin_bodydead_", 1, 1, 1},
    {AnimType::Jump, "dorvin_jump_", 1, 1, 1},
    {AnimType::FaceUp, "dorvin_faceup_", 1, 1, 1},
    {AnimType::FaceDown, "dorvin_facedown_", 1, 1, 1},
    {AnimType::FaceRight, "dorvin_faceright_", 1, 1, 1},
    {AnimType::FaceDie, "dorvin_facedie_", 1, 1, 1},
    {AnimType::Needle, "dorvin_needle_", 1, 1, 1},
    {AnimType::Slide, "dorvin_slide_", 1, 1, 1},
    {AnimType::Stand, "dorvin_stand_", 1, 1, 1},
    {AnimType::ColorNinja, "colorninja_%d_", 1, 8, 16},
    {AnimType::SwingFly, "gl_swing_fly_", 1, 5, 32},
    {AnimType::LaJump, "la_jump0", 1, 2, 4},
    {AnimType::TtJump, "tt_jump0", 1, 2, 4},
}};

/// The order in which the loading screen registers the kinds.
constexpr std::array<AnimType, 19> kLoadOrder = {
    AnimType::Walk,       AnimType::Flappy,    AnimType::LeftUp,  AnimType::Stand,  AnimType::Up,
    AnimType::Right,      AnimType::BodyDead,  AnimType::Down,    AnimType::Jump,   AnimType::FaceUp,
    AnimType::FaceDown,   AnimType::FaceRight, AnimType::FaceDie, AnimType::Needle, AnimType::Slide,
    AnimType::ColorNinja, AnimType::SwingFly,  AnimType::LaJump,  AnimType::TtJump,
};

constexpr int kEnemyColours = 4;

// Relies on the numeric order of AnimType: a kind numbered between Walk and Stand counts as a pose
// that each hero has.
bool isHeroPose(AnimType type) {
    return type >= AnimType::Walk && type <= AnimType::Stand;
}

// Replaces the first "%d" alone; a pattern without one comes back unchanged, which is how the
// kinds that take no number ignore n.
std::string fillNumber(std::string_view pattern, int n) {
    std::string text(pattern);
    if (auto at = text.find("%d"); at != std::string::npos) {
        text.replace(at, 2, std::to_string(n));
    }
    return text;
}

}  // namespace

std::string AnimModel::frameName(int i) const {
    return prefix + std::to_string(i) + ".png";
}

// Built from the first frame without ".png", so two models with the same prefix and first frame
// share one cache entry, whatever their last frame or rate.
std::string AnimModel::key() const {
    return prefix + std::to_string(first);
}

AnimManager* AnimManager::getInstance() {
    static auto* instance = new AnimManager();  // lives for the whole run
    return instance;
}

// Hero 2 walking gives the prefix "2_dorvin_walk_", frames "2_dorvin_walk_1.png" to
// "2_dorvin_walk_8.png" and the key "2_dorvin_walk_1". Enemy colour 3 gives "colorninja_3_". A
// kind without a row, such as None, gives an empty model with rate 0.
AnimModel AnimManager::getAnimModel(AnimType type, int n) {
    for (const AnimRow& row : kAnimRows) {
        if (row.type != type) {
            continue;
        }
        std::string prefix =
            isHeroPose(type) ? std::to_string(n) + "_" + std::string(row.prefix) : fillNumber(row.prefix, n);
        return {prefix, row.first, row.last, row.fps};
    }
    return {};
}

void AnimManager::addAnimationToCacheWithModel(const AnimModel& model) {
    auto& frames = engine::SpriteFrameCache::instance();
    std::vector<engine::SpriteFrame*> list;
    for (int i = model.first; i <= model.last; ++i) {
        std::string name = model.frameName(i);
        engine::SpriteFrame* frame = frames.find(name);
        // A frame missing from the cache is fetched through Util and then cached under its name,
        // so that getAnimationFrame, which looks only in the cache, can find it later.
        if (!frame) {
            frame = Util::getInstance()->getFrame(name);
            if (frame) {
                frames.add(name, frame);
            }
        }
        // A picture that cannot be found is left out, so the animation then has fewer frames than
        // the model's range.
        if (frame) {
            list.push_back(frame);
        }
    }
    // Seconds per frame: 16 frames a second give 0.0625. The test keeps a model with rate 0 from
    // dividing by zero.
    float delay = model.fps > 0 ? 1 / model.fps : 0;
    engine::AnimationCache::instance().add(model.key(), engine::Animation::create(list, delay));
}

void AnimManager::addAnimationToCache(AnimType type, int n) {
    addAnimationToCacheWithModel(getAnimModel(type, n));
}

void AnimManager::load() {
    // Used as the end of an id loop, so hero ids must run from 0 without gaps. Seven heroes with
    // 15 poses make 105 registrations, and the four enemy colours and three single kinds bring the
    // total to 112.
    int heroes = DorvinInfoManager::getInstance()->heroCount;
    for (AnimType type : kLoadOrder) {
        if (isHeroPose(type)) {
            for (int id = 0; id < heroes; ++id) {
                addAnimationToCache(type, id);
            }
        } else if (type == AnimType::ColorNinja) {
            for (int colour = 1; colour <= kEnemyColours; ++colour) {
                addAnimationToCache(type, colour);
            }
        } else {
            // These patterns hold no "%d", so the -1 never reaches a file name.
            addAnimationToCache(type, -1);
        }
    }
}

engine::Animation* AnimManager::getAnimationWithModel(const AnimModel& model) {
    return engine::AnimationCache::instance().find(model.key());
}

engine::Animation* AnimManager::getAnimation(AnimType type, int n) {
    return getAnimationWithModel(getAnimModel(type, n));
}

// Makes a new action around the cached animation at each call, and passes a missing animation on
// as null.
engine::FiniteTimeAction* AnimManager::getAnimate(AnimType type, int n) {
    engine::Animation* animation = getAnimation(type, n);
    return animation ? engine::animate(animation) : nullptr;
}

engine::RepeatForever* AnimManager::getRepeatForever(AnimType type, int n) {
    engine::FiniteTimeAction* once = getAnimate(type, n);
    return once ? engine::repeatForever(once) : nullptr;
}

engine::SpriteFrame* AnimManager::getAnimationFrameWithModel(const AnimModel& model, int i) {
    return engine::SpriteFrameCache::instance().find(model.frameName(i));
}

engine::SpriteFrame* AnimManager::getAnimationFrame(AnimType type, int i, int n) {
    return getAnimationFrameWithModel(getAnimModel(type, n), i);
}

// Cuts a new animation out of the cached one and does not cache it. Positions count from 1 within
// the cached list: a = 3 and b = 5 take indexes 2 to 4. A start below 1 is raised to 1, an end
// past the list is cut off, and a start beyond the end gives an animation without frames.
engine::Animation* AnimManager::getRangeAnimationWithModel(const AnimModel& model, int a, int b) {
    engine::Animation* whole = getAnimationWithModel(model);
    if (!whole) {
        return nullptr;
    }
    std::vector<engine::SpriteFrame*> list;
    const auto& frames = whole->frames();
    for (int i = std::max(a, 1); i <= b && i <= int(frames.size()); ++i) {
        list.push_back(frames[size_t(i - 1)]);
    }
    return engine::Animation::create(list, 1 / model.fps);
}

engine::Animation* AnimManager::getRangeAnimation(AnimType type, int a, int b, int n) {
    return getRangeAnimationWithModel(getAnimModel(type, n), a, b);
}
