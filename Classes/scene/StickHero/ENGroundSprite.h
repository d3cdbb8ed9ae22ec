// The body of a platform: one of four pillar pictures stretched to the platform's width,
// with a thin dark line standing inside each side.
#pragma once

#include "Classes/scene/SceneBase/GLSPrite.h"

class ENGroundSprite : public GLSPrite {
public:
    /// A body exactly `width` wide, with both edge lines.
    static ENGroundSprite* create(float width);
    /// The body of picture `index` (0 to 3), unscaled, with the edge lines asked for.
    static ENGroundSprite* create(bool leftLine, bool rightLine, int index) {
        return engine::create<ENGroundSprite>(leftLine, rightLine, index);
    }
    using GLSPrite::init;
    bool init(bool leftLine, bool rightLine, int index);

    /// The picture for a width: the first whose bound exceeds it, else the widest.
    static int pictureIndex(float width);
};

/// One edge line of a platform body, 4 wide and 596 high, standing on its foot.
class ENGroundLine : public GLSPrite {
public:
    static ENGroundLine* create() { return engine::create<ENGroundLine>(); }
    bool init();

    static constexpr float kWidth = 4, kHeight = 596;
};
