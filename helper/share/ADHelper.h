// Holds the host's cross-promotion request between its steps: the picture is downloaded into
// the writable folder, then shown at once if the player is still on the screen where the request
// arrived, or kept pending for the next first page.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Scene.h"

class ADHelper : public engine::Object {
public:
    static ADHelper* getInstance();

    /// A picture is ready but its screen has been left.
    virtual bool getInappPrepare() const { return inappPrepare_; }

    /// Refuses, with an error line, an image name that is not a plain picture name.
    void startRequestImage(const std::string& url, const std::string& imageName, const std::string& app,
                           bool tapOpens);
    /// The picture is stored: shows it, or keeps it pending when its screen has gone.
    void readyShowADLayer();
    /// Puts the promotion over the running scene.
    void showADLayer();

    const std::string& picturePath() const { return path_; }
    const std::string& app() const { return app_; }
    bool tapOpens() const { return tapOpens_; }

private:
    ADHelper() = default;

    std::string url_, path_, app_;
    bool tapOpens_ = false;
    // Held, not only remembered, so that a scene that has gone is never mistaken for a new one.
    engine::Ref<engine::Scene> scene_;
    bool inappPrepare_ = false;
};
