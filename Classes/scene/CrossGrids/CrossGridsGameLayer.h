// The CrossGrids game: rows of nine cells lie one above the other, and every row but the
// lowest slides endlessly left or right. A tap hops the hero up to the nearest cell of the
// next row, a swipe hops it to a neighbour in its row, and the view climbs a row with every
// hop up. Chickens that come back onto a row score a point each, bones kill, and so does
// being carried (or hopping) past the edge of the screen.
#pragma once

#include "Classes/scene/SceneBase/GameSlideLayerBase.h"

class CG2GridGroup;
class CG2PlayerSprite;
class GLSceneParent;

class CrossGridsGameLayer : public GameSlideLayerBase {
public:
    static constexpr int kSlideMode = 2;  // left or right only
    static constexpr int kStartColumn = 4;

    static CrossGridsGameLayer* instance;

    static CrossGridsGameLayer* create() { return engine::create<CrossGridsGameLayer>(); }
    ~CrossGridsGameLayer() override;
    using GameSlideLayerBase::init;
    bool init();

    void startGame() override;
    /// Also stops replacing rows; the rows slide on and the hero rides its cell.
    void pauseGame() override;
    /// The revive path: the hero's row stops for good and a new hero stands on it.
    void continueGame() override;
    /// Replaces rows that have sunk below the screen.
    void update(float dt) override;
    /// A hop up, hopping or dead, once the row above has been made.
    void touchFunc() override;
    void slideDirection(GLDirection direction) override;

    virtual CG2GridGroup* getGridGroup() const { return grids_; }
    virtual GLSceneParent* getSceneParent() const { return sceneParent_; }
    virtual CG2PlayerSprite* getPlayerSprite() const { return player_; }

private:
    void addPlayer(int row);

    GLSceneParent* sceneParent_ = nullptr;  // children of the layer and of the scene parent
    CG2GridGroup* grids_ = nullptr;
    CG2PlayerSprite* player_ = nullptr;
};
