/*
 * Runs an engine window one frame at a time and checks what comes out of it: the picture saved as
 * a PNG, and the size announced after SDL changes the window. Both tests hand the Director a scene
 * before the first runFrame, then count on a single runFrame to finish the screenshot or deliver
 * the resize.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "GpuFixture.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListeners.h"
#include "engine/scene/LayerColor.h"

namespace engine::test {

using WindowTest = GpuTest;

TEST_F(WindowTest, WritesTheNextFrameAsPng) {
    auto scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B{10, 200, 30, 255}, 40, 40));
    Director::getInstance()->runWithScene(scene);
    std::string file = path("shot.png");
    window()->requestScreenshot(file);
    ASSERT_TRUE(window()->runFrame());
    EXPECT_TRUE(window()->lastScreenshotSucceeded());
    RefPtr<Image> shot = Image::createFromFile(file);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->getWidth(), kWidth);
    // The 40 x 40 layer lies in the scene's lower left corner while image rows count from the top,
    // so its colour is looked for 5 pixels above the bottom edge.
    EXPECT_EQ(shot->getPixel(5, kHeight - 5), (Color4B{10, 200, 30, 255}));
    EXPECT_EQ(shot->getPixel(100, 5), (Color4B{0, 0, 0, 255}));
}

TEST_F(WindowTest, ReportsResizesToTheApplication) {
    Size reported;
    Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        SdlWindow::EVENT_WINDOW_RESIZED,
        [&reported](EventCustom* e) { reported = *static_cast<Size*>(e->getUserData()); });
    Director::getInstance()->runWithScene(Scene::create());
    SDL_Window* sdl = window()->getSdlWindow();
    ASSERT_NE(sdl, nullptr);
    SDL_SetWindowSize(sdl, 320, 200);
    window()->runFrame();
    EXPECT_EQ(reported, (Size{320, 200}));
    EXPECT_EQ(Director::getInstance()->getOpenGLView()->getFrameSize(), (Size{320, 200}));
    SDL_SetWindowSize(sdl, kWidth, kHeight);
    window()->runFrame();
    EXPECT_EQ(Director::getInstance()->getOpenGLView()->getFrameSize(),
              (Size{static_cast<float>(kWidth), static_cast<float>(kHeight)}));
}

}  // namespace engine::test
