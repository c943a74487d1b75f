/*
 * Gives host tests a scene, a frame runner and a temporary data folder, and turns the host's
 * callbacks into plain strings that can be compared. A test calls install first, then
 * recordReports, and then steps frames so that pending reports arrive.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "DesktopHost.h"
#include "HostTestSupport.h"
#include "bridge/HostBridge.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

// The desktop host installed as the game's host over a running scene, with every report the
// game would receive recorded in order.
class DesktopHostTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Director::getInstance()->getOpenGLView()->setFrameSize({1136.f, 640.f});
        engine::Director::getInstance()->getOpenGLView()->setDesignResolutionSize(
            1136.f, 640.f, engine::ResolutionPolicy::SHOW_ALL);
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        runner = std::make_unique<engine::HeadlessRunner>();
    }
    // The callbacks are globals that capture this fixture, so they are cleared before it dies; the
    // host goes first, while scene and runner still exist.
    void TearDown() override {
        host.reset();
        m_CurrentCallback = nullptr;
        m_SignInCallback = nullptr;
        m_FacebookCallback = nullptr;
        m_InappCallback = nullptr;
        runner.reset();
        scene = nullptr;
        engine::Director::reset();
    }
    // Fixed values make derived ids predictable. The data folder stays the same within a test, so
    // a second install finds what the first one stored.
    HostContext makeContext() {
        HostContext c;
        c.dataDir = dir.path();
        c.deviceId = "0123456789abcdef0123456789abcdef";
        c.appVersion = "1.0.0";
        c.settings = HostSettings::compiledDefaults();
        c.settings.signInDelay = 0.5f;
        c.settings.adSeconds = 2;
        c.headless = true;
        c.events = HostEventLog(dir.file("host-events.jsonl"));
        return c;
    }
    // The new host is constructed before the assignment destroys the old one, and installed only
    // after that.
    void install(HostContext c) {
        host = std::make_unique<DesktopHost>(std::move(c));
        host->install();
    }
    // Flags become 0 or 1, as in "ads rewarded_video 4 1". Call it again after another install: it
    // also starts the new host's clients.
    void recordReports() {
        initAds([this](const std::string& p, int state, bool f1, bool) {
            reports.push_back("ads " + p + " " + std::to_string(state) + " " + std::to_string(f1));
        });
        initGameCenter([this](bool in) { reports.push_back("signin " + std::to_string(in)); });
        initLogin([this](bool, const std::string& json) { reports.push_back("login " + json); });
        initInapp([this](int code, const std::string& json) {
            reports.push_back("inapp " + std::to_string(code));
            lastPurchaseJson = json;
        });
    }
    void frames(int n) { runner->stepFrames(n); }

    TempFolder dir;
    engine::RefPtr<engine::Scene> scene;
    std::unique_ptr<engine::HeadlessRunner> runner;
    std::unique_ptr<DesktopHost> host;
    // Grows over the whole test, across installs too.
    std::vector<std::string> reports;
    std::string lastPurchaseJson;
};
