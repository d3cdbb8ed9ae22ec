/*
 * Builds the hero dialog: background, coins, a hidden title, and a carousel with one card for each
 * hero id. makeCard assembles a card completely before the carousel gets it, and startIndex picks
 * the card shown first. A static pointer remembers the dialog built last.
 */
#include "Classes/scene/AvatarLayer.h"

#include <vector>

#include "Classes/DorvinInfoManager.h"
#include "Classes/scene/AvatarNode.h"
#include "Classes/view/ScrollSelectLayer.h"
#include "engine/core/Director.h"

namespace {

constexpr float kTitleDrop = 400;
constexpr float kCarouselDrop = 20;  // below the window's centre

AvatarNode* makeCard(int id) {
    AvatarNode* card = AvatarNode::create(id, DorvinInfoManager::getInstance()->heroes[id]);
    auto* board = engine::Sprite::create("av_board.png");
    card->addChild(board);
    card->initRole();
    card->initButtons();
    card->setContentSize(board->contentSize());
    // Has to come after initRole and initButtons, since it changes the figure and the buttons they
    // create.
    card->refreshStatus();
    return card;
}

}  // namespace

AvatarLayer::~AvatarLayer() {
    // A newer dialog may have registered itself already, and its entry must survive the end of an
    // older one.
    if (lastBuilt_ == this) {
        lastBuilt_ = nullptr;
    }
}

int AvatarLayer::startIndex(AvatorType type) {
    if (type == AvatorType::CurrentHero) {
        return DorvinInfoManager::getInstance()->getCurHeroId();
    }
    // The enum values are not card indexes: SecondHero is 2 but starts at card 1.
    return type == AvatorType::SecondHero ? 1 : 2;
}

bool AvatarLayer::init(AvatorType type) {
    lastBuilt_ = this;
    engine::Size window = engine::director().visibleSize();
    addBackground("background.jpg");
    addCoinUI();
    auto* title = engine::Sprite::create("av_title.png");
    title->setPosition({window.width / 2, window.height - kTitleDrop});
    title->setVisible(false);
    addChild(title);
    std::vector<ScrollNode*> cards;
    int count = DorvinInfoManager::getInstance()->heroCount;
    cards.reserve(size_t(count));
    for (int id = 0; id < count; ++id) {
        // Cards go in by rising id, so a card's index is its hero id; startIndex relies on this.
        cards.push_back(makeCard(id));
    }
    carousel_ = ScrollSelectLayer::create(cards, window.width / 2, window.height / 2 - kCarouselDrop, 1,
                                          startIndex(type));
    addChild(carousel_);
    addCloseButton({});
    return true;
}
