// The layer that every screen, dialog and mini-game is built on: it owns the back key and
// adds the common background, a colour fill and the coin counter.
#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

class GLCoinUI;

class BaseLayer : public engine::Layer {
public:
    static BaseLayer* create() { return engine::create<BaseLayer>(); }
    using engine::Layer::init;

    static constexpr int kBackKeyCode = 6;

    /// Adds the back-key listener.
    void onEnter() override;
    /// Deliberately empty: the notification stops here.
    void onEnterTransitionDidFinish() override {}
    /// Leaves the scene and drops every listener that belongs to this layer.
    void onExit() override;
    /// The back key quits from the first page and the home grid, and goes home from the
    /// game-over screen; every other screen ignores it.
    virtual void onKeyReleased(int keyCode);

    /// The picture stretched over the whole window, behind everything (z -10).
    engine::Sprite* addBackground(const std::string& file);
    void addBackgroundWithColor(engine::Color4B colour);
    void addVarBg();
    void addVarBgAndViews();
    /// The coin counter in the top right corner.
    void addCoinUI();
    /// Kept for the layers that call it; the light is not drawn.
    void addSunLight() {}
    /// The pulsing offer of coins for a reward video, near the top.
    void addGetCoinVideButton();
    /// The invitation to enter friend codes, at the left edge; none once the codes are full.
    void addFriendCodeButton();
    /// The settings button in the top left corner.
    void addSettingButton();

    GLCoinUI* getCoinUI() const { return coinUI_; }

protected:
    GLCoinUI* coinUI_ = nullptr;  // a child of the layer
};
