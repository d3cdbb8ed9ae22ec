// The invisible node through which a screen starts its music: every frame it asks for its
// music until that music is current and playing, then removes itself.
#pragma once

#include "Classes/MusicManager.h"
#include "engine/scene/Node.h"

class MusicPlayerNode : public engine::Node {
public:
    static MusicPlayerNode* create(MusicType type) { return engine::create<MusicPlayerNode>(type); }
    bool init(MusicType type);
    void update(float dt) override;

private:
    MusicType type_ = MusicType::None;
};
