/*
 * Turns a scene type into the layer that fills its screen. SceneManager calls it once per switch,
 * after the canvas is set, so a layer can measure the new design size while it is being built.
 */
#include "Classes/SceneLayers.h"

#include "Classes/GlobalData.h"
#include "Classes/scene/FirstPageLayer.h"
#include "Classes/scene/GameOverLayer.h"
#include "Classes/scene/LoadingScene.h"
#include "Classes/scene/SceneBase/GameLayerBase.h"
#include "Classes/scene/SceneBase/GameLayerBaseFactory.h"
#include "Classes/scene/SceneBase/TestLayer.h"
#include "Classes/scene/TarvelHomeLayer02.h"
#include "Classes/scene/ToPlayerLayer.h"

engine::Layer* createSceneLayer(SceneType type) {
    switch (type) {
        case SceneType::Loading:
            return LoadingScene::create();
        case SceneType::FirstPage:
            return FirstPageLayer::create();
        case SceneType::Home:
            return TarvelHomeLayer02::create();
        case SceneType::Game:
            // All mini-games share this one type; GlobalData's game type picks the layer and so
            // must be set before the switch.
            return GameLayerBaseFactory::getInstance()->createGameLayerBase(
                GlobalData::getInstance()->getGameType());
        case SceneType::GameOver:
            return GameOverLayer::create();
        case SceneType::Letter:
            return ToPlayerLayer::create();
        case SceneType::Test:
            return TestLayer::create();
        default:
            // The caller then shows an empty scene.
            return nullptr;
    }
}
