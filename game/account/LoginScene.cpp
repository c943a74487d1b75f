#include "account/LoginScene.h"

#include "engine/scene/Scene.h"

engine::RefPtr<LoginScene> LoginScene::create() {
    auto layer = engine::makeRef<LoginScene>();
    return layer->init() ? layer : nullptr;
}

engine::RefPtr<engine::Scene> LoginScene::createScene() {
    auto layer = create();
    return wrapInScene(layer);
}
