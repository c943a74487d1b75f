#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"

// A folder under the test temp folder that no other test process shares: ctest runs the
// tests of one program in parallel processes.
inline std::filesystem::path uniqueTempDir(const std::string& name) {
    return std::filesystem::path(::testing::TempDir()) /
           (name + "_" + std::to_string(static_cast<long>(::getpid())));
}

// Points the key-value store at a fresh folder of its own for as long as it lives, so tests
// never touch the user's real settings.
class TempStore {
  public:
    explicit TempStore(const std::string& name) : _dir(uniqueTempDir("store_" + name)) {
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
