#include "Classes/SceneLayers.h"

#include "Classes/GlobalData.h"
#include "Classes/scene/FirstPageLayer.h"
#include "Classes/scene/GameOverLayer.h"
#include "Classes/scene/LoadingScene.h"
#include "Classes/scene/SceneBase/GameLayerBase.h"
#include "Classes/scene/SceneBase/GameLayerBaseFactory.h"
#include "Classes/scene/TarvelHomeLayer02.h"
#include "Classes/scene/ToPlayerLayer.h"

// The test scene's layer comes with the framework's test layers; until then it shows none.
engine::Layer* createSceneLayer(SceneType type) {
    switch (type) {
        case SceneType::Loading:
            return LoadingScene::create();
        case SceneType::FirstPage:
            return FirstPageLayer::create();
        case SceneType::Home:
            return TarvelHomeLayer02::create();
        case SceneType::Game:
            return GameLayerBaseFactory::getInstance()->createGameLayerBase(
                GlobalData::getInstance()->getGameType());
        case SceneType::GameOver:
            return GameOverLayer::create();
        case SceneType::Letter:
            return ToPlayerLayer::create();
        default:
            return nullptr;
    }
}
