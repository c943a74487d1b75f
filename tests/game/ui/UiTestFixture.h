#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

#include "app/GameConfig.h"
#include "app/GameManager.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

// The picture sizes the fixture writes, from the asset manifest.
struct FixturePicture {
    const char* path;
    int width;
    int height;
};

// A running 960 x 640 scene, GameManager's current one (so popups and overlays can go on
// it), with a resource folder of its own: plain-coloured pictures at
// the sizes the game's assets have, the game's four font files (the same free fonts the
// asset kit ships), small text and style tables, and a key-value store in the same folder.
// Touches go through the headless runner, so they take the real dispatch path.
class UiTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Sets the design area and the game's content size.
    void setScreen(float width, float height);
    // Runs whole frames for about `seconds` of game time.
    void wait(float seconds);
    // More plain-coloured pictures for the screens a test draws, each in its own colour.
    void addPictures(std::initializer_list<FixturePicture> pictures);

    std::filesystem::path root;
    engine::RefPtr<engine::Scene> scene;
    std::unique_ptr<engine::HeadlessRunner> runner;
    std::uint32_t pictureSeed = 1;
};
