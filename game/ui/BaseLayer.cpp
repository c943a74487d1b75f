/*
 * Gives a root layer its back key and its scene. init registers a key listener bound to the layer,
 * which passes a released back key on to GameManager. wrapInScene then puts a finished layer into
 * a new scene, and positionByTag serves layouts that re-place children by tag.
 */
#include "ui/BaseLayer.h"

#include "app/GameManager.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListeners.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

bool BaseLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    m_Nodes.clear();
    auto keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [](engine::KeyCode code, engine::Event*) {
        if (code == engine::KeyCode::KEY_BACK) {
            GameManager::getInstance()->backButtonHandler();
        }
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        keys, this);
    return true;
}

// A null parent or a tag without a child changes nothing, so a layout may name children that are
// not there.
void BaseLayer::positionByTag(int tag, float x, float y, engine::Node* parent) {
    if (!parent) {
        return;
    }
    if (engine::Node* child = parent->getChildByTag(tag)) {
        child->setPosition(x, y);
    }
}

void BaseLayer::positionByTag(int tag, float x, float y, float scale, engine::Node* parent) {
    if (!parent) {
        return;
    }
    if (engine::Node* child = parent->getChildByTag(tag)) {
        child->setScale(scale);
        child->setPosition(x, y);
    }
}

engine::RefPtr<engine::Scene> BaseLayer::wrapInScene(BaseLayer* layer) {
    if (!layer) {
        return nullptr;
    }
    auto scene = engine::Scene::create();
    scene->addChild(layer, 0, GameManager::LAYER_TAG);
    return scene;
}
