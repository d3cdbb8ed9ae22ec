// The first screen after launch: a splash picture, then the progress display while every
// resource the games share loads in sixteen small steps, two frames apart so that the
// progress is drawn between them; then the first page. A step's pictures come a part each
// frame, so that no frame of the loading screen is long; the step ends once all have come.
#pragma once

#include <memory>
#include <vector>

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
    /// Starts a step's loading; false while a picture of it is still coming.
    bool loadStep(int step);
    /// Takes the next part of the step's pictures, once a frame, until they are complete.
    void continuePictures(float);
    /// Takes a part of the step's pictures; true once all have come.
    bool advancePictures();
    void endStep();

    std::vector<std::unique_ptr<engine::TextureLoad>> pictures_;  // the step's, while they come
    int step_ = 0;
    LoadingLogo* logo_ = nullptr;                // a child once loading started
    engine::Sprite* firstBackground_ = nullptr;  // the splash, removed when loading starts
};
