// The game's application: what the platform calls at launch and when the program goes to
// the background or comes back. It owns nothing; the engine and the singletons do.
#pragma once

#include <string>
#include <utility>

/// The drawing-context bits that the game asks of the platform's window.
struct ContextAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
};

class GameApplication {
public:
    /// `resourceRoot`: the folder that holds res/, "" for the working directory.
    explicit GameApplication(std::string resourceRoot = {}) : resourceRoot_(std::move(resourceRoot)) {}
    virtual ~GameApplication() = default;

    /// Asked before the window's drawing context exists.
    virtual ContextAttributes contextAttributes() const { return {}; }
    /// Sets up the store, chance, search paths, and asks for the loading screen.
    virtual bool launch();
    /// Stops the frame loop and tells the game ("EVENT_ENTERBACKGROUND").
    virtual void enterBackground();
    /// Restarts the frame loop and tells the game ("EVENT_ENTERFOREGROUND").
    virtual void enterForeground();

private:
    void setSearchPaths() const;

    std::string resourceRoot_;
};
