#include "Classes/scene/SwingMan/SMScrollNode.h"

#include "Classes/scene/SwingMan/SMLeadSprite.h"
#include "Classes/scene/SwingMan/SwingManGameLayerBase.h"

void SMScrollNode::update(float) {
    SwingManGameLayerBase* layer = SwingManGameLayerBase::instance;
    if (!layer || !layer->getLeadSprite()) {
        return;
    }
    const float above = layer->getLeadSprite()->getWorldPosition().y - kHeroTop;
    if (above > 0) {
        setPositionY(positionY() - above);
    }
}
