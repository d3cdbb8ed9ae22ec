// An empty game layer with the common frame and a score display; no scene of its own and no
// case of the game-layer factory builds it.
#pragma once

#include "Classes/scene/SceneBase/GameLayerBase.h"

class GeminiGameLayer : public GameLayerBase {
public:
    static GeminiGameLayer* create() { return engine::create<GeminiGameLayer>(); }
    static inline GeminiGameLayer* instance = nullptr;
    ~GeminiGameLayer() override {
        if (instance == this) {
            instance = nullptr;  // as the base does with its own
        }
    }

    bool init();
    using GameLayerBase::init;
};
