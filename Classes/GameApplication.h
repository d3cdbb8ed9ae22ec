// The game's application: what the platform calls at launch and when the program goes to
// the background or comes back. It owns nothing; the engine and the singletons do.
#pragma once

#include <string>
#include <utility>

#include "engine/core/Application.h"

/// The drawing-context bits that the game asks of the platform's window.
struct ContextAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
};

class GameApplication : public engine::Application {
public:
    /// `resourceRoot`: the folder of the resources, "" for the working directory.
    explicit GameApplication(std::string resourceRoot = {}) : resourceRoot_(std::move(resourceRoot)) {}

    /// Asked before the window's drawing context exists.
    virtual ContextAttributes contextAttributes() const { return {}; }
    /// Reads the store, seeds chance, sets the search paths and asks for the loading screen.
    void launch() override;
    /// Stops the frame loop and tells the game ("EVENT_ENTERBACKGROUND").
    void background() override;
    /// Restarts the frame loop and tells the game ("EVENT_ENTERFOREGROUND").
    void foreground() override;

private:
    void setSearchPaths() const;

    std::string resourceRoot_;
};
