#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"

// Points the key-value store at a fresh folder of its own for as long as it lives, so tests
// never touch the user's real settings.
class TempStore {
  public:
    explicit TempStore(const std::string& name)
        : _dir(std::filesystem::path(::testing::TempDir()) / ("store_" + name)) {
        std::filesystem::remove_all(_dir);
        engine::UserDefault::destroyInstance();
        engine::FileUtils::getInstance()->setWritablePath(_dir.string() + "/");
    }
    ~TempStore() {
        engine::UserDefault::destroyInstance();
        std::filesystem::remove_all(_dir);
    }
    TempStore(const TempStore&) = delete;
    TempStore& operator=(const TempStore&) = delete;

  private:
    std::filesystem::path _dir;
};
