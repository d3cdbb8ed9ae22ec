// The SwingMan obstacle kinds of its own: the sliding pair about the drawn centre, and the
// pipes that glide up and down. Points are in the obstacle's space.
#include "Classes/scene/Climb/ClimbParts.h"
#include "Classes/scene/SceneBase/GLActionUtil.h"
#include "Classes/scene/SceneBase/GLSPrite.h"
#include "Classes/scene/SwingMan/SMObstacleNode.h"

using namespace climbparts;

void SMObstacleNode::initLaihui() {
    // The glide places the node, so both ends keep its own height.
    const float reach = centerX_ - gapWidth_ / 2, y = positionY();
    motion().runSpeedSlowStraightLineRepeat(this, {-reach, y}, {reach, y}, 1.5f, oddDraw(), kGlideTag);
}

// The pipes glide up and down by 250 about their places, in opposite directions.
void SMObstacleNode::initShangxia() {
    adjustPipePositioin(200);
    const float reach = 250;
    for (GLSPrite* pipe : {leftPipe_, rightPipe_}) {
        const float x = pipe->positionX(), sense = pipe == leftPipe_ ? 1 : -1;
        motion().runSpeedSlowStraightLineRepeat(pipe, {x, sense * reach}, {x, -sense * reach}, 1.5f, false,
                                                kGlideTag);
    }
    passHeight_ += reach;
}
