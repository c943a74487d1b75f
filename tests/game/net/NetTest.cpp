/*
 * Gives each network test its own folders, scene, host and settings, and the means to drive the
 * game from the test's thread. SetUp builds this state and TearDown takes it down; in between, a
 * test calls useServer to aim the request layer at an endpoint and steps the director's main loop
 * with runUntil or frames. Popups asked for through the recorder end up in systemPopups.
 */
#include "game/net/NetTest.h"

#include <unistd.h>

#include <chrono>
#include <fstream>

#include "app/GameConfig.h"
#include "app/GameManager.h"
#include "bridge/EncryptUtil.h"
#include "data/UserInfo.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "episode/EpisodeMain.h"
#include "net/NetworkHandler.h"
#include "net/NetworkRequest.h"
#include "net/SessionPopups.h"
#include "stage/StageMain.h"
#include "ui/BasePopup.h"

namespace nettest {

void NetTest::SetUp() {
    // Another suite may have left a queue behind in this process.
    NetworkHandler::destroyInstance();
    // The process id keeps test processes running side by side apart. Tests within one process
    // reuse the same folder, hence the wipe before it is created.
    dir = std::filesystem::path(::testing::TempDir()) /
          ("net_" + std::to_string(static_cast<long>(::getpid())));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "res");
    std::filesystem::create_directories(dir / "writable");
    engine::UserDefault::destroyInstance();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setSearchPaths({(dir / "res").string() + "/"});
    files->setWritablePath((dir / "writable").string() + "/");

    engine::Director* d = engine::Director::getInstance();
    d->getOpenGLView()->setFrameSize({960.f, 640.f});
    d->getOpenGLView()->setDesignResolutionSize(960.f, 640.f, engine::ResolutionPolicy::SHOW_ALL);
    scene = engine::Scene::create();
    GameManager::getInstance()->changeScene(scene, SCENE_LOGIN);

    host = std::make_unique<TestHost>();
    EncryptUtil::setKey(kCipherKey);
    GameConfig::m_Version = kAppVersion;
    GameConfig::m_ResourceVersion.clear();
    StageMain::m_GameMode = StageMain::GAME_MODE_IDLE;
    EpisodeMain::m_AdminGiftList.clear();
}

// The request layer and HTTP client go first, then the game objects and the director. The host
// goes after them, so it is still installed while they are destroyed.
void NetTest::TearDown() {
    NetworkHandler::destroyInstance();
    engine::HttpClient::destroyInstance();
    GameManager::destroyInstance();
    UserInfo::destroyInstance();
    scene = nullptr;
    engine::Director::reset();
    engine::Graphics::reset();
    host.reset();
    EncryptUtil::setKey("");
    GameConfig::m_ServerUrl.clear();
    GameConfig::m_CaFile.clear();
    NetworkRequest::setTimeout(NetworkRequest::DEFAULT_TIMEOUT);
    StageMain::m_GameMode = StageMain::GAME_MODE_IDLE;
    EpisodeMain::m_AdminGiftList.clear();
    engine::UserDefault::destroyInstance();
    engine::FileUtils::destroyInstance();
    // The error_code overload doesn't throw, so a folder that can't be removed won't fail the
    // test.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

void NetTest::useServer(const std::string& baseUrl) {
    // The old handler goes before the URL changes and the new one is made after it. Anything set
    // on the handler earlier, such as a session key, has to be set again.
    NetworkHandler::destroyInstance();
    GameConfig::m_ServerUrl = baseUrl;
    NetworkHandler::getInstance();
}

bool NetTest::runUntil(const std::function<bool()>& done, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<double>(seconds));
    // The condition is checked before the clock, so one that already holds returns true without
    // running a frame. Engine time runs ahead of real time: ten passes make one engine second but
    // may take little more than 10 ms.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        engine::Director::getInstance()->mainLoop(0.1f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void NetTest::frames(int n) {
    for (int i = 0; i < n; ++i) {
        engine::Director::getInstance()->mainLoop(0.1f);
    }
}

void NetTest::writeResource(const std::string& path, const std::string& text) {
    const std::filesystem::path full = dir / "res" / path;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream(full) << text;
}

SessionPopups::SystemPopupMaker NetTest::popupRecorder() {
    // Captures this fixture, so the returned maker must not be called after the test object is
    // gone.
    return [this](int kind) -> engine::RefPtr<engine::Node> {
        systemPopups.push_back(kind);
        return engine::Node::create();
    };
}

void NetTest::recordPopups() {
    GameManager::getInstance()->getSessionPopups().wireSystemPopup(popupRecorder(),
                                                                   &BasePopup::closeByBackKey);
}

}  // namespace nettest
