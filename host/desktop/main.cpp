#include <cstdio>
#include <string>
#include <vector>

#include "DemoScene.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/SdlWindow.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (auto demo = DemoScene::runIfRequested(args)) {
        return *demo;
    }
    engine::SdlWindow window;
    if (!window.open("GlimmerGallery", 1136, 640)) {
        std::fprintf(stderr, "glimmergallery: cannot open the window: %s\n",
                     window.getError().c_str());
        return 1;
    }
    auto* director = engine::Director::getInstance();
    director->getOpenGLView()->setDesignResolutionSize(1136, 640,
                                                       engine::ResolutionPolicy::SHOW_ALL);
    auto scene = engine::Scene::create();
    scene->addChild(engine::LayerColor::create(engine::Color4B{40, 60, 110, 255}));
    director->runWithScene(scene);
    window.run();
    engine::Director::reset();
    return 0;
}
