/*
 * Fills window-sized scenery pieces with sprites at init and rearranges the same sprites on each
 * resetStatus(), without creating new ones. Stars, clouds and streaks draw their places from
 * shared tables of design points, which placeFrom shuffles and scales to the window. The prop row
 * computes its own slots instead and also redraws each placed prop's picture. Each init creates
 * its sprites before calling resetStatus(), since that is what gives them their positions.
 */
#include "Classes/scene/From123/GLCloudView.h"

#include <cstdlib>

#include "Classes/scene/SceneBase/GLShuffle.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"

using engine::Size;
using engine::Vec2;

namespace {

constexpr Size kDesign{1080, 1920};
constexpr engine::Color3B kCloudGrey{214, 214, 214};
constexpr int kStars = 5, kClouds = 2, kStreaks = 5;

Size window() {
    return engine::director().visibleSize();
}

/// A point of the design canvas in the window.
Vec2 fromDesign(Vec2 p) {
    Size w = window();
    // Each axis is scaled by itself, so places keep their relative position on other aspect
    // ratios. In a 540 x 960 window the design point (92, 1399) becomes (46, 699.5).
    return {p.x * w.width / kDesign.width, w.height - (kDesign.height - p.y) * w.height / kDesign.height};
}

// Built once; each reset shuffles them in place.
std::vector<Vec2>& starPlaces() {
    // One table serves all star views. A shuffle for one view does not move another's sprites,
    // because positions are copied out when they are placed.
    static std::vector<Vec2> places{
        {92, 1399},  {103, 1573}, {410, 1742}, {635, 1804}, {1004, 1463}, {470, 1021},
        {188, 1688}, {236, 1205}, {315, 1484}, {352, 1106}, {521, 1590},  {566, 1322},
        {604, 1152}, {702, 1655}, {745, 1417}, {783, 1061}, {846, 1760},  {872, 1284},
        {905, 1566}, {958, 1143}, {148, 1052}, {684, 1806},
    };
    return places;
}

std::vector<Vec2>& cloudPlaces() {
    static std::vector<Vec2> places{{193, 1718}, {285, 1510}, {573, 1609}, {918, 1637},
                                    {468, 1315}, {807, 1413}, {109, 1237}};
    return places;
}

std::vector<Vec2>& streakPlaces() {
    static std::vector<Vec2> places{
        {193, 471}, {805, 523}, {845, 400}, {113, 29},  {946, 104}, {73, 287}, {282, 196}, {351, 557},
        {409, 62},  {487, 338}, {556, 145}, {623, 449}, {688, 251}, {742, 38}, {262, 390}, {902, 228},
    };
    return places;
}

/// Shuffles the table and puts sprite i on its place i.
void placeFrom(std::vector<Vec2>& places, const std::vector<engine::Sprite*>& sprites) {
    // Shuffling the whole table and taking its front gives the sprites of one piece different
    // entries, with no need to test for repeats.
    glrandom::shuffle(places);
    for (size_t i = 0; i < sprites.size() && i < places.size(); ++i) {
        sprites[i]->setPosition(fromDesign(places[i]));
    }
}

std::vector<engine::Sprite*> addSprites(engine::Node* parent, const std::string& picture, int count) {
    std::vector<engine::Sprite*> sprites;
    for (int i = 0; i < count; ++i) {
        sprites.push_back(engine::Sprite::create(picture));
        parent->addChild(sprites.back());
    }
    return sprites;
}

}  // namespace

bool GLStarView::init() {
    setContentSize(window());
    sprites_ = addSprites(this, "gl_star.png", kStars);
    resetStatus();
    return true;
}

void GLStarView::resetStatus() {
    placeFrom(starPlaces(), sprites_);
    for (engine::Sprite* star : sprites_) {
        // Sizes are drawn again at each reset along with the places, so the same sprites make a
        // different sky.
        star->setScale(0.4f + 0.3f * glrandom::fraction());
    }
}

bool GLCloudView::init(bool flag) {
    flag_ = flag;
    setContentSize(window());
    for (int i = 0; i < kClouds; ++i) {
        // The remainder is 0 to 2, so the file number is 1 to 3; both clouds may get the same
        // kind. The kind stays for the view's life, as resetStatus() only moves the clouds.
        sprites_.push_back(engine::Sprite::create("gl_cloud0" + std::to_string(lrand48() % 3 + 1) + ".png"));
        sprites_.back()->setColor(kCloudGrey);
        addChild(sprites_.back());
    }
    resetStatus();
    return true;
}

void GLCloudView::resetStatus() {
    placeFrom(cloudPlaces(), sprites_);
}

bool GLBottom::init(float value) {
    value_ = value;
    setContentSize(window());
    sprites_ = addSprites(this, "gl_lightline.png", kStreaks);
    resetStatus();
    return true;
}

void GLBottom::resetStatus() {
    placeFrom(streakPlaces(), sprites_);
}

bool GLScrollView::init(const std::vector<std::string>& pictures, int count, int slots, float y,
                        float width) {
    // An empty list must be refused here: front() below and the remainder by the list's size in
    // resetStatus() both need at least one picture.
    if (!engine::check(!pictures.empty(), "init")) {
        return false;
    }
    pictures_ = pictures;
    count_ = count;
    slots_ = slots;
    y_ = y;
    width_ = width;
    setContentSize({width, window().height});
    sprites_ = addSprites(this, pictures.front(), count);
    for (engine::Sprite* prop : sprites_) {
        // Anchored at the bottom centre, so the line's height is where the props stand, whatever
        // their picture's height.
        prop->setAnchor({0.5f, 0});
        prop->setScale(window().height / kDesign.height);
    }
    resetStatus();
    return true;
}

void GLScrollView::resetStatus() {
    std::vector<Vec2> slots;
    for (int k = 1; k <= slots_; ++k) {
        // Dividing by one more than the slot count keeps both ends free: a width of 1000 with 4
        // slots gives x = 200, 400, 600 and 800.
        slots.push_back({width_ / float(slots_ + 1) * float(k), y_});
    }
    glrandom::shuffle(slots);
    // Each slot takes at most one prop. With more props than slots, the surplus keep their earlier
    // position and picture.
    for (size_t j = 0; j < sprites_.size() && j < slots.size(); ++j) {
        sprites_[j]->setFrame(pictures_[size_t(lrand48()) % pictures_.size()]);
        sprites_[j]->setPosition(slots[j]);
    }
}
