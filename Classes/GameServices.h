// The services that every program running the game sets up once, beside the game, and takes
// down before the engine goes: the HTTP client through which the host's promotion pictures are
// downloaded, its results handed to the main thread through the director's queue, and the
// folder where the game keeps files of its own.
#pragma once

#include <memory>
#include <string>

namespace engine {
class HttpClient;
}

class GameServices {
public:
    /// dataFolder: the engine's writable folder from now on; "" leaves it as it is.
    explicit GameServices(const std::string& dataFolder = {});
    /// Uninstalls and stops the client: downloads in flight are cancelled and what they would
    /// have reported is dropped, unrun.
    ~GameServices();
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

private:
    std::unique_ptr<engine::HttpClient> http_;
};
