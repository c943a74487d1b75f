#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"
#include "game/net/ScriptedEndpoint.h"
#include "game/net/SilentEndpoint.h"
#include "game/net/TestHost.h"
#include "net/SessionPopups.h"
#include "support/TestCertificate.h"

namespace nettest {

// Every test starts from a fresh director with a running scene (the login scene type),
// private resource and writable folders, the test host, the protocol cipher key, and no
// request layer; the request layer and the profile are dropped afterwards.
class NetTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Points the request layer at a server; the queue is made anew.
    void useServer(const std::string& baseUrl);
    // Runs frames of 0.1 s until `done` holds or the wall-clock time is up.
    bool runUntil(const std::function<bool()>& done, double seconds = 20.0);
    void frames(int n);
    // Writes a resource file under the resource folder.
    void writeResource(const std::string& path, const std::string& text);
    // Records the system popups opened (by kind) and pause popups; each is a plain node.
    void recordPopups();
    // Records the kind of each system popup asked for and makes a plain node.
    SessionPopups::SystemPopupMaker popupRecorder();

    std::filesystem::path dir;
    std::unique_ptr<TestHost> host;
    engine::RefPtr<engine::Scene> scene;
    std::vector<int> systemPopups;
};

}  // namespace nettest
