#include "Classes/SceneLayers.h"

engine::Layer* createSceneLayer(SceneType type) {
    switch (type) {
        default:
            return nullptr;
    }
}
