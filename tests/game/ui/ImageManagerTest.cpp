/*
 * Checks picture lookup through the texture cache, both as textures and as sprites, with a default
 * picture standing in for missing ones.
 */
#include "ui/ImageManager.h"

#include "engine/nodes/Sprite.h"
#include "game/ui/GraphicsFixture.h"

namespace {

using ImageManagerTest = GraphicsTest;

TEST_F(ImageManagerTest, CachedPicturesComeBackAsTheyAre) {
    engine::Texture2D* button = cachePicture("images/common/btn/btn_x.png", 8, 4);
    EXPECT_EQ(ImageManager::getTexture("images/common/btn/btn_x.png"), button);
    auto sprite = ImageManager::getSprite("images/common/btn/btn_x.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getTexture(), button);
    EXPECT_EQ(sprite->getContentSize(), engine::Size(8.f, 4.f));
}

TEST_F(ImageManagerTest, MissingPicturesFallBackToTheDefault) {
    // The cache is empty here, so even the default is missing and callers get null.
    EXPECT_EQ(ImageManager::getTexture("images/nowhere/missing.png"), nullptr);
    EXPECT_EQ(ImageManager::getSprite("images/nowhere/missing.png"), nullptr);

    engine::Texture2D* fallback = cachePicture(ImageManager::DEFAULT_IMAGE, 2, 2);
    // The same path now gives the default, so the earlier miss was not remembered.
    EXPECT_EQ(ImageManager::getTexture("images/nowhere/missing.png"), fallback);
    auto sprite = ImageManager::getSprite("images/nowhere/missing.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getTexture(), fallback);
}

}  // namespace
