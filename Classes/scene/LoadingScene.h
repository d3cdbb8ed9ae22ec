// The first screen after launch: a splash picture, then the progress display while every
// resource the games share loads in sixteen small steps, two frames apart so that the
// progress is drawn between them; then the first page. An atlas comes a part each frame, so
// that no frame of the loading screen is long; its step ends once all of it has come.
#pragma once

#include <memory>

#include "Classes/scene/SceneBase/BaseLayer.h"
#include "engine/render/TextureLoad.h"

class LoadingLogo;

class LoadingScene : public BaseLayer {
public:
    static LoadingScene* create() { return engine::create<LoadingScene>(); }
    /// Shows the splash and schedules the start of loading.
    bool init();

    void startLoad(float);
    void loadingDelay(float);
    void loadingDelayTransfer(float);
    void loadComplete(float);

    static constexpr int kStepCount = 16;

private:
    /// Starts a step's loading; false while an atlas of it is still coming.
    bool loadStep(int step);
    /// Takes the next part of the step's atlas, once a frame, until it is complete.
    void continueAtlas(float);
    void endStep();

    std::unique_ptr<engine::TextureLoad> atlas_;  // the step's atlas while it comes
    int step_ = 0;
    LoadingLogo* logo_ = nullptr;                // a child once loading started
    engine::Sprite* firstBackground_ = nullptr;  // the splash, removed when loading starts
};
