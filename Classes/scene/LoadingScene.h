// The first screen after launch: a splash picture, then the progress display while every
// resource the games share loads in sixteen small steps, two frames apart so that the
// progress is drawn between them; then the first page.
#pragma once

#include "Classes/scene/SceneBase/BaseLayer.h"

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
    void loadStep(int step);

    int step_ = 0;
    LoadingLogo* logo_ = nullptr;                // a child once loading started
    engine::Sprite* firstBackground_ = nullptr;  // the splash, removed when loading starts
};
