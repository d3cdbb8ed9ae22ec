/*
 * Shows one centred hint in the device's language that fades down and up without end until
 * guideFinished takes the node away.
 */
#include "Classes/scene/TwoRings/TRGuideNode.h"

#include <string>

#include "Classes/util/Language.h"
#include "engine/actions/Actions.h"
#include "engine/ui/Label.h"

using namespace engine;

namespace {

constexpr float kChineseSize = 80, kSize = 60;
constexpr uint8_t kFaint = 100;

}  // namespace

bool TRGuideNode::init() {
    Language language = deviceLanguage();
    std::string text(inLanguage(language, "Touch the screen to change track. \nHit out the white balls.",
                                "点击屏幕改变黑色小球轨道，击飞白色小球"));
    float width = director().visibleSize().width;
    // The wrap width leaves half of kSideMargin free on either side: a screen 1080 wide gives
    // lines of up to 930.
    Label* label =
        Label::createWithSystemFont(text, "Arial", language == Language::Chinese ? kChineseSize : kSize,
                                    width - kSideMargin, TextAlign::Center);
    label->setPosition(width / 2, kY);
    addChild(label);
    label->run(repeatForever(sequence(fadeTo(kPulseTime, kFaint), fadeTo(kPulseTime, 255))));
    return true;
}

void TRGuideNode::guideFinished() {
    // The parent may hold the last reference, so the caller must drop its pointer afterwards, as
    // the layer does.
    removeFromParent();
}
