// What must hold for every popup the game shows, checked over the registry of them all: each
// opens over the real map of a player loaded from the game server, in three screen shapes,
// lies inside the screen, fits its texts in all eight languages, keeps touches from what lies
// behind, answers the back key, closes, and leaves nothing behind.
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <thread>

#include "DesktopHost.h"
#include "HostEventLog.h"
#include "HostSettings.h"
#include "app/GameApplication.h"
#include "app/GameConfig.h"
#include "app/GameManager.h"
#include "app/PopupRegistry.h"
#include "data/UserInfo.h"
#include "engine/base/Scheduler.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/network/HttpClient.h"
#include "engine/nodes/DrawableNode.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "episode/EpisodeMain.h"
#include "net/NetworkHandler.h"
#include "net/ServerCommand.h"
#include "protocol/StoreKeyPair.h"
#include "server/GameServer.h"
#include "text/LanguageManager.h"
#include "ui/BasePopup.h"
#include "ui/TextBox.h"

namespace {

namespace fs = std::filesystem;

// A frame size as handed to the application when the screen changes. The bounds a popup is
// measured against are not taken from here but read back from GameConfig after the change.
struct Shape {
    int width;
    int height;
};
// The ratios are about 1.78, 2.17 and 1.33, so both a wide and a nearly square screen are covered.
// The first entry equals the frame size set at start-up, and both popup tests go back to
// kShapes[0] when they finish, so it has to stay first.
constexpr Shape kShapes[] = {{1136, 640}, {2340, 1080}, {1024, 768}};

engine::Director* director() {
    return engine::Director::getInstance();
}

GameManager* gm() {
    return GameManager::getInstance();
}

// Walks up the parents, because a node can be visible itself while a hidden ancestor keeps it from
// being drawn. The walk stops before `root`, whose own flag is not looked at, and a `root` that is
// no ancestor makes it run to the top of the tree.
bool visibleUpTo(const engine::Node* node, const engine::Node* root) {
    for (const engine::Node* n = node; n && n != root; n = n->getParent()) {
        if (!n->isVisible()) {
            return false;
        }
    }
    return true;
}

// Every node under `node`; a clipping or scrolling node stands for what it clips.
void collect(engine::Node* node, std::vector<engine::Node*>& out) {
    out.push_back(node);
    const std::string cls = node->getClassName();
    // The node is already in the list at this point, so the window that clips is checked but its
    // contents are not: rows scrolled out of view may rightly lie off the screen. "ClippingNode"
    // must match exactly, while "ScrollView" may be any part of the class name.
    if (cls == "ClippingNode" || cls.find("ScrollView") != std::string::npos) {
        return;
    }
    for (engine::Node* child : node->getChildren()) {
        collect(child, out);
    }
}

// Counts the node itself, so a leaf gives 1. Unlike collect() it also enters clipping and
// scrolling nodes, so something left behind inside one of them still changes the total.
std::size_t countNodes(const engine::Node* node) {
    std::size_t n = 1;
    for (const engine::Node* child : node->getChildren()) {
        n += countNodes(child);
    }
    return n;
}

// The game started as the desktop program starts it, on a server of the test's own, with a
// new player on the map.
class PopupInvariantTest : public ::testing::Test {
  protected:
    // Runs once for all the tests here. The server comes first because its address goes into
    // GameConfig, which has to be filled before the application launches; the host is installed
    // before the launch as well, and the runner must exist before the first until(), which steps
    // frames through it.
    static void SetUpTestSuite() {
        // The process id keeps runs going on at the same time in separate folders; a folder left
        // by an earlier process with the same id is emptied first.
        root = fs::temp_directory_path() / ("gg_popups_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "data");
        settings = std::make_unique<HostSettings>(HostSettings::compiledDefaults());

        server::ServerConfig config;
        // The game gets the same key through GameConfig::m_CipherKey below, so both ends have to
        // be changed together.
        config.cipherKey = settings->cipherKey;
        config.contentDir = GG_TEST_CONTENT_DIR;
        if (auto pem = protocol::StoreKeyPair::readPemFile(settings->storeVerifyKeyFile)) {
            config.storeVerifyKeyPem = *pem;
        }
        gameServer = std::make_unique<server::GameServer>(config);
        std::string error;
        ASSERT_TRUE(gameServer->start(&error)) << error;

        // Dropped before the writable path changes, so that an instance made earlier in this
        // process does not carry its values into the test's own folder.
        engine::UserDefault::destroyInstance();
        auto* files = engine::FileUtils::getInstance();
        files->setSearchPaths({GG_TEST_RESOURCE_DIR});
        files->setWritablePath((root / "data").string());
        // A file the search paths don't hold resolves to an empty string; the path is then passed
        // on unchanged rather than lost.
        engine::Graphics::getInstance()->setFileResolver([](const std::string& path) {
            std::string full = engine::FileUtils::getInstance()->fullPathForFilename(path);
            return full.empty() ? path : full;
        });
        GameConfig::m_ServerUrl = gameServer->baseUrl();
        GameConfig::m_ContentUrl = gameServer->baseUrl();
        GameConfig::m_CipherKey = settings->cipherKey;

        director()->getOpenGLView()->setFrameSize({1136.f, 640.f});
        HostContext context;
        context.dataDir = (root / "data").string();
        context.deviceId = "feedfacefeedfacefeedfacefeedface";
        context.appVersion = "1.0.0";
        context.settings = *settings;
        // Only the context's settings get the short delay; it keeps the wait for the login scene
        // brief.
        context.settings.signInDelay = 0.1f;
        context.headless = true;
        context.events = HostEventLog((root / "data/host-events.jsonl").string());
        host = std::make_unique<DesktopHost>(std::move(context));
        host->install();
        application = std::make_unique<GameApplication>();
        ASSERT_TRUE(application->applicationDidFinishLaunching());
        runner = std::make_unique<engine::HeadlessRunner>(0.05f);
        ASSERT_TRUE(until([] { return gm()->getCurrentSceneType() == SCENE_LOGIN; }));
        gm()->connect();
        // The scene type alone is not enough: the director must also be running the manager's
        // current scene, and the queue must be empty, or later steps could act during a scene
        // change or be disturbed by a late answer.
        ASSERT_TRUE(until([] {
            return gm()->getCurrentSceneType() == SCENE_EPISODE &&
                   director()->getRunningScene() == gm()->getCurrentScene() &&
                   !gm()->hasQueuedRequests();
        }));
        // A match started and left spends lives, so the life shop has something to sell.
        gm()->stageLoading(1, false);
        ASSERT_TRUE(until([] {
            return gm()->getCurrentSceneType() == SCENE_STAGE &&
                   director()->getRunningScene() == gm()->getCurrentScene();
        }));
        runner->stepSeconds(1.f);
        gm()->episodeLoading(1);
        ASSERT_TRUE(until([] {
            return gm()->getCurrentSceneType() == SCENE_EPISODE &&
                   director()->getRunningScene() == gm()->getCurrentScene() &&
                   !gm()->hasQueuedRequests();
        }));
        runner->stepSeconds(2.f);
        // The visit's greeting chain and a new player's guide go; the popups are opened one
        // by one below.
        gm()->removeAllPopup();
        gm()->removeTutorial();
        runner->stepSeconds(1.f);

        // An operator's gift, never claimed here: the profile lists it from now on, so the
        // gift popup has something to show each time it opens.
        server::GiftStore::AdminGift gift;
        gift.title = "Thank you!";
        gift.description = "popup_msg_gift";
        gift.category = 4;
        gift.amount = 30;
        ASSERT_EQ(gameServer->addAdminGift(gift), 1);
        // The gift was added on the server after the profile had been loaded, so the game has to
        // ask again. A failed answer leaves the list untouched, and the size check below then
        // reports it; the emptied queue is the sign that the answer has come.
        NetworkHandler::getInstance()->sendRequest(
            ServerCommand::getUserInfoAll([](bool ok, rapidjson::Document& answer) {
                if (ok) {
                    UserInfo::setAdminGiftList(answer);
                }
            }));
        ASSERT_TRUE(until([] { return !gm()->hasQueuedRequests(); }));
        ASSERT_EQ(EpisodeMain::m_AdminGiftList.size(), 1u);
    }

    // Must cope with a set-up that stopped at a failed assertion, hence the null checks before
    // calls through `host` and `gameServer`. The game's singletons go while the host object still
    // exists, and the HTTP client goes before the server stops. Removing the folder reports
    // through `ec`, so a failure there doesn't throw.
    static void TearDownTestSuite() {
        if (host) {
            host->uninstall();
        }
        runner.reset();
        NetworkHandler::destroyInstance();
        GameManager::destroyInstance();
        engine::Director::reset();
        engine::HttpClient::destroyInstance();
        host.reset();
        application.reset();
        if (gameServer) {
            gameServer->stop();
        }
        gameServer.reset();
        settings.reset();
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    // Frames until `done` holds, waiting on the server in real time; false after `seconds`.
    static bool until(const std::function<bool()>& done, double seconds = 60.0) {
        // The limit is wall-clock time, in whole milliseconds: 10.0 seconds become 10000. It is
        // independent of how much game time the frames add up to.
        const auto deadline = std::chrono::steady_clock::now() +
                              std::chrono::milliseconds(static_cast<int>(seconds * 1000));
        // The condition is tested before the deadline, so one that already holds steps no frame,
        // and one that comes true in the last frame still counts as met.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            runner->stepFrames(1);
            // Frames normally run as fast as they can. While a transfer is pending each one is
            // followed by a short sleep, which gives the server thread time to answer instead of
            // spinning through game time.
            if (engine::HttpClient::getInstance()->getPendingCount() > 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        return true;
    }

    static void useShape(const Shape& s) {
        application->applicationScreenSizeChanged(s.width, s.height);
    }

    // Opens the entry's popup and waits until it is in place with its answers in.
    static BasePopup* open(const PopupEntry& entry) {
        // Gives null when the registry shows nothing, when the popup is not ready within 10
        // seconds, or when requests stay queued past the default 60. Readiness is waited for
        // before the queue. After a time-out the popup is not taken down here; callers assert on
        // the result.
        BasePopup* popup = PopupRegistry::show(entry);
        if (!popup) {
            return nullptr;
        }
        if (!until([popup] { return popup->isReady(); }, 10.0) ||
            !until([] { return !gm()->hasQueuedRequests(); })) {
            return nullptr;
        }
        runner->stepSeconds(0.3f);
        return popup;
    }

    // Closes it as its close button would, and whatever it opened in turn.
    static void closeAll(const PopupEntry& entry, BasePopup* popup) {
        // The popup may already be closing, for instance after the back key. The half second lets
        // its closing run through before whatever is still open is removed at once, and the last
        // two frames let those removals settle before a caller counts nodes.
        PopupRegistry::close(entry, popup);
        runner->stepSeconds(0.5f);
        gm()->removeAllPopup();
        gm()->hideProgress();
        runner->stepFrames(2);
    }

    // Shared by the whole suite, since starting the game and server for each test would be slow. A
    // test must therefore leave the map scene, the first shape and no open popup for the next one.
    static fs::path root;
    static std::unique_ptr<HostSettings> settings;
    static std::unique_ptr<server::GameServer> gameServer;
    static std::unique_ptr<DesktopHost> host;
    static std::unique_ptr<GameApplication> application;
    static std::unique_ptr<engine::HeadlessRunner> runner;
};

fs::path PopupInvariantTest::root;
std::unique_ptr<HostSettings> PopupInvariantTest::settings;
std::unique_ptr<server::GameServer> PopupInvariantTest::gameServer;
std::unique_ptr<DesktopHost> PopupInvariantTest::host;
std::unique_ptr<GameApplication> PopupInvariantTest::application;
std::unique_ptr<engine::HeadlessRunner> PopupInvariantTest::runner;

TEST_F(PopupInvariantTest, TheRegistryNamesEachPopupOnce) {
    std::set<std::string> names;
    for (const PopupEntry& e : PopupRegistry::all()) {
        // insert() reports false in `second` for a name already present, which is how a duplicate
        // shows. The address comparison below works because `e` is a reference into the registry;
        // a copied entry would never equal what find() returns.
        EXPECT_TRUE(names.insert(e.name).second) << e.name;
        EXPECT_EQ(PopupRegistry::find(e.name), &e);
    }
    EXPECT_EQ(PopupRegistry::find("NoSuchPopup"), nullptr);
}

TEST_F(PopupInvariantTest, EveryPopupLiesOnScreenWithItsTextsInsideTheirBoxes) {
    ASSERT_EQ(gm()->getCurrentSceneType(), SCENE_EPISODE);
    for (const Shape& shape : kShapes) {
        useShape(shape);
        // Read after the shape has been applied, since these are the units world bounding boxes
        // are compared in and need not equal the frame's pixels.
        const float w = static_cast<float>(GameConfig::getInstance()->getWidth());
        const float h = static_cast<float>(GameConfig::getInstance()->getHeight());
        for (const LanguageManager::Language& language : LanguageManager::getLanguages()) {
            // Changed before the popup opens, so that its texts are built in this language.
            LanguageManager::getInstace()->changeLanguage(language.code);
            for (const PopupEntry& entry : PopupRegistry::all()) {
                SCOPED_TRACE(entry.name + " " + language.code + " " + std::to_string(shape.width) +
                             "x" + std::to_string(shape.height));
                BasePopup* popup = open(entry);
                ASSERT_NE(popup, nullptr) << "did not open";
                // The top bar on the backdrop is the screen's own panel, drawn at its edge;
                // its texts are checked like the popup's.
                std::vector<engine::Node*> nodes;
                for (engine::Node* child : popup->getChildren()) {
                    if (child != popup->getDimLayer()) {
                        collect(child, nodes);
                    }
                }
                // Marks where the popup's own nodes end and those on the backdrop begin. Only
                // indices below it are held to the screen bounds, so the two loops must keep this
                // order. The backdrop node itself is in neither part.
                const std::size_t own = nodes.size();
                for (engine::Node* child : popup->getDimLayer()->getChildren()) {
                    collect(child, nodes);
                }
                for (std::size_t i = 0; i < nodes.size(); ++i) {
                    engine::Node* node = nodes[i];
                    if (!visibleUpTo(node, popup)) {
                        continue;
                    }
                    const engine::Rect box = node->getWorldBoundingBox();
                    // What is drawn is what must show: containers only place their parts.
                    const bool drawn = dynamic_cast<engine::DrawableNode*>(node) != nullptr;
                    // Empty boxes draw nothing and are passed over. One unit of slack absorbs
                    // rounding: on a width of 1136 a right edge at 1136.8 passes and one at 1137.5
                    // fails.
                    if (i < own && drawn && box.size.width > 0.f && box.size.height > 0.f) {
                        EXPECT_TRUE(box.origin.x >= -1.f && box.origin.y >= -1.f &&
                                    box.origin.x + box.size.width <= w + 1.f &&
                                    box.origin.y + box.size.height <= h + 1.f)
                            << node->getClassName() << " tag " << node->getTag() << " at ("
                            << box.origin.x << ", " << box.origin.y << ") " << box.size.width
                            << " x " << box.size.height << " on " << w << " x " << h;
                    }
                    auto* text = dynamic_cast<TextBox*>(node);
                    // A box width of zero or less sets no limit to compare with. A width of 300
                    // accepts text up to 301; height is compared only for multi-line boxes that
                    // have one.
                    if (text && text->getBoxWidth() > 0 && !text->getText().empty()) {
                        EXPECT_LE(text->getTextWidth(), text->getBoxWidth() + 1.f)
                            << "\"" << text->getText() << "\"";
                        if (text->isMultiLine() && text->getBoxHeight() > 0) {
                            EXPECT_LE(text->getTextHeight(), text->getBoxHeight() + 1.f)
                                << "\"" << text->getText() << "\"";
                        }
                    }
                }
                closeAll(entry, popup);
            }
        }
    }
    LanguageManager::getInstace()->changeLanguage("en");
    useShape(kShapes[0]);
}

TEST_F(PopupInvariantTest, EveryPopupKeepsTouchesAnswersTheBackKeyClosesAndLeavesNothing) {
    ASSERT_EQ(gm()->getCurrentSceneType(), SCENE_EPISODE);
    engine::Scene* scene = gm()->getCurrentScene();
    // Stands for the map under the popups: it claims every touch that reaches it.
    int reached = 0;
    auto probe = engine::Node::create();
    scene->addChild(probe, 1);
    auto listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&reached](engine::Touch*, engine::Event*) {
        ++reached;
        return true;
    };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, probe);
    const engine::Vec2 corner{4.f, 4.f};
    // A control: without a tap that demonstrably reaches the probe, the zero counts expected below
    // would prove nothing. The corner lies where a popup's backdrop, rather than its content,
    // should take the touch.
    runner->tap(corner);
    ASSERT_EQ(reached, 1) << "the probe hears nothing even with no popup open";

    for (const Shape& shape : kShapes) {
        useShape(shape);
        for (const PopupEntry& entry : PopupRegistry::all()) {
            SCOPED_TRACE(entry.name + " " + std::to_string(shape.width) + "x" +
                         std::to_string(shape.height));
            runner->stepFrames(2);
            // Taken anew for each popup, after two frames have let the previous one settle, so
            // that a leftover is charged to the popup that caused it. The probe and its listener
            // are in both the earlier and the later counts.
            const std::size_t nodes = countNodes(scene);
            const std::size_t listeners = director()->getEventDispatcher()->getListenerCount();
            const std::size_t scheduled = director()->getScheduler()->getScheduledCount();

            BasePopup* popup = open(entry);
            ASSERT_NE(popup, nullptr) << "did not open";
            // Keeps the object alive once the scene lets go of it; isClosing() and getParent() are
            // still called on it after it has closed.
            engine::RefPtr<BasePopup> held(popup);
            reached = 0;
            runner->tap(corner);
            EXPECT_EQ(reached, 0) << "a touch went through to the scene behind";
            // The old popup must have left the scene before the second one opens, or both would be
            // there at once. `held` moves to the new popup only after that wait, which still uses
            // the old one.
            if (popup->isClosing()) {
                // Closed by a touch on its backdrop, as it should: open it again.
                ASSERT_TRUE(until([popup] { return popup->getParent() == nullptr; }, 5.0));
                popup = open(entry);
                ASSERT_NE(popup, nullptr) << "did not open again";
                held = popup;
            }

            // The back key does nothing while a request waits (a life refilled meanwhile
            // reloads the profile): it is pressed once the queue is empty.
            ASSERT_TRUE(until([] { return !gm()->hasQueuedRequests(); }));
            runner->keyPress(engine::KeyCode::KEY_BACK);
            runner->stepSeconds(0.5f);
            // A popup that ignores the key must still hang directly on the scene. Either way
            // closeAll() runs next, so this kind also gets its closing checked.
            if (entry.backKey == PopupEntry::BackKey::CLOSES) {
                EXPECT_TRUE(popup->isClosing()) << "the back key did not close it";
            } else {
                EXPECT_FALSE(popup->isClosing()) << "the back key closed it";
                EXPECT_EQ(popup->getParent(), scene);
            }
            closeAll(entry, popup);
            EXPECT_EQ(popup->getParent(), nullptr) << "it did not close";
            EXPECT_TRUE(gm()->getPopupTags().empty());
            // Equality works both ways: a popup that takes away a node, listener or callback that
            // was there before fails just like one that leaves something.
            EXPECT_EQ(countNodes(scene), nodes) << "nodes left behind";
            EXPECT_EQ(director()->getEventDispatcher()->getListenerCount(), listeners)
                << "listeners left behind";
            EXPECT_EQ(director()->getScheduler()->getScheduledCount(), scheduled)
                << "callbacks left scheduled";
        }
    }
    useShape(kShapes[0]);
    // The callback refers to the local `reached`, so the listener has to be gone before this
    // function returns.
    director()->getEventDispatcher()->removeEventListener(listener);
    probe->removeFromParent();
}

}  // namespace
