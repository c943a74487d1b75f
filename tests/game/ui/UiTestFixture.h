#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "app/GameConfig.h"
#include "app/GameManager.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

// A running 960 x 640 scene, GameManager's current one (so popups and overlays can go on
// it), with a resource folder of its own: plain-coloured pictures at
// the sizes the game's assets have, the game's four font files (the same free fonts the
// asset kit ships), small text and style tables, and a key-value store in the same folder.
// Touches go through the headless runner, so they take the real dispatch path.
// The picture sizes the fixture writes, from the asset manifest.
struct FixturePicture {
    const char* path;
    int width;
    int height;
};

class UiTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Sets the design area and the game's content size.
    void setScreen(float width, float height);
    // Runs whole frames for about `seconds` of game time.
    void wait(float seconds);
    // Writes one more plain-coloured picture into the resource folder.
    void addPicture(const std::string& path, int width, int height);
    void addPictures(std::span<const FixturePicture> pictures);
    // Replaces the English texts and the styles with a fixture's own and reloads them.
    void useTexts(const char* texts, const char* styles);
    // Draws the scene on the CPU and compares it with the stored picture `name`.png in
    // `referenceDir`; GG_UPDATE_SCREENSHOTS=1 stores the drawing as the new reference.
    void expectScreenshot(const std::filesystem::path& referenceDir, const std::string& name);

    std::filesystem::path root;
    engine::RefPtr<engine::Scene> scene;
    std::unique_ptr<engine::HeadlessRunner> runner;
    int extraPictures = 0;
};
