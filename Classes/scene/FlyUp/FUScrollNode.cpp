#include "Classes/scene/FlyUp/FUScrollNode.h"

#include "Classes/scene/FlyUp/FULeadSprite.h"
#include "Classes/scene/FlyUp/FlyUpGameLayerBase.h"

void FUScrollNode::update(float) {
    FlyUpGameLayerBase* layer = FlyUpGameLayerBase::instance;
    if (!layer || !layer->getLeadSprite()) {
        return;
    }
    const float above = layer->getLeadSprite()->getWorldPosition().y - kHeroTop;
    if (above > 0) {
        setPositionY(positionY() - above);
    }
}
