#include "stage/StageMain.h"

#include "engine/scene/Scene.h"

int StageMain::m_GameMode = StageMain::GAME_MODE_IDLE;

engine::RefPtr<StageMain> StageMain::create() {
    auto layer = engine::makeRef<StageMain>();
    return layer->init() ? layer : nullptr;
}

engine::RefPtr<engine::Scene> StageMain::createScene() {
    auto layer = create();
    return wrapInScene(layer);
}
