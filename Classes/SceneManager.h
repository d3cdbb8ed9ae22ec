// The one place where screens are built: every screen and mini-game is entered through
// gotoScene, which decides the banner, the physics world, the design canvas, the screen's
// layer, multi-touch and the background music of the new scene.
#pragma once

#include "engine/scene/Layer.h"

/// The screens. The values are the numbers the screens and games compare against.
enum class SceneType : int {
    None = 0,  // no scene asked for yet
    Loading = 1,
    FirstPage = 2,
    Home = 3,  // the home grid
    Game = 4,  // the running mini-game
    GameOver = 5,
    Letter = 6,  // the closing letter page
    Test = 7,
};

enum class DesignResolutionType : int {
    FixedWidth = 0,   // the design height follows the screen's aspect ratio
    FixedHeight = 1,  // the design width follows it
};

class SceneManager {
public:
    static SceneManager* getInstance();
    virtual ~SceneManager() = default;

    virtual SceneType getSceneType();
    virtual SceneType getPreSceneType();

    /// Asks for another screen. The first call switches at once; every later one a frame
    /// later, so a second call within the same frame only changes which scene is built.
    void gotoScene(SceneType type);
    /// Builds and shows the scene of the current type; the argument is not used.
    void gotoSceneDelay(float);
    /// A new autoreleased layer for the scene type, or null.
    engine::Layer* getLayer(SceneType type);
    void changeDesignResolution(DesignResolutionType type, float width, float height);
    /// Adds the music node of the current scene type to the layer.
    void playBackgroundMusic(engine::Node* layer);
    /// Covers the running scene with a dialog that swallows every touch.
    void addSallowTouchNode();
    void preload() {}

private:
    SceneManager() = default;

    SceneType current_ = SceneType::None;
    SceneType previous_ = SceneType::None;
};
