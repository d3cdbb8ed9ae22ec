// A plain loading screen for a game: the common background and "LOADING...", while the
// work it was given runs a moment later; then it goes.
#pragma once

#include <functional>

#include "Classes/scene/SceneBase/BaseLayer.h"

class GLGameLoadingLayer : public BaseLayer {
public:
    static constexpr float kLoadDelay = 0.1f;  // seconds, so that the screen shows first
    static constexpr float kStayAfter = 0.5f;

    /// `load` must be set.
    static GLGameLoadingLayer* create(std::function<void()> load) {
        return engine::create<GLGameLoadingLayer>(std::move(load));
    }
    bool init(std::function<void()> load);

private:
    void load();

    std::function<void()> load_;
};
