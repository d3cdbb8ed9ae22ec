// Holds the host's cross-promotion request between its steps: the picture is downloaded into
// the writable folder, then shown at once if the player is still on the screen where the request
// arrived, or kept pending for the next first page.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Scene.h"

class ADHelper : public engine::Object {
public:
    static ADHelper* getInstance();

    /// A picture is ready but its screen has been left.
    virtual bool getInappPrepare() const { return inappPrepare_; }

    /// Downloads the picture into the writable folder. A request that cannot start (no app, an
    /// image name that is not a plain picture name, an address that is no http one) or whose
    /// download fails writes one warning line with the address and the reason.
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
    // The scene of the request by its serial: a scene that has gone is never mistaken for a
    // new one at its address, and is not kept alive by a request that it no longer shows.
    uint64_t sceneSerial_ = 0;
    bool inappPrepare_ = false;
};
