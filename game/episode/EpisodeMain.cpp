#include "episode/EpisodeMain.h"

#include "engine/scene/Scene.h"

engine::RefPtr<EpisodeMain> EpisodeMain::create() {
    auto layer = engine::makeRef<EpisodeMain>();
    return layer->init() ? layer : nullptr;
}

engine::RefPtr<engine::Scene> EpisodeMain::createScene() {
    auto layer = create();
    return wrapInScene(layer);
}
