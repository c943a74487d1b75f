#include "DesktopApp.h"

#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "DataFolder.h"
#include "DesktopHost.h"
#include "DeviceIdentity.h"
#include "FrameDriver.h"
#include "Gallery.h"
#include "ScriptRunner.h"
#include "StartupLog.h"
#include "WindowLifecycle.h"
#include "app/GameApplication.h"
#include "app/GameConfig.h"
#include "app/GameManager.h"
#include "app/SceneType.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/base/Scheduler.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/sdl/audio/SdlAudioBackend.h"
#include "net/NetworkHandler.h"
#include "protocol/StoreKeyPair.h"
#include "server/GameServer.h"
#include "text/TimerUtil.h"

#ifndef GG_APP_VERSION
#error "GG_APP_VERSION must be defined by the build"
#endif
#ifndef GG_RESOURCE_DIR
#define GG_RESOURCE_DIR ""
#endif
#ifndef GG_CONTENT_DIR
#define GG_CONTENT_DIR ""
#endif

namespace {

constexpr char LOCAL_SERVER_DB[] = "local-server.sqlite";
// Where the built-in server's clock of fixed-step runs resumes from.
constexpr char GAME_CLOCK_FILE[] = "game-clock";
constexpr std::size_t MAX_SCRIPT_BYTES = 4 << 20;

void onSignal(int) {
    FrameDriver::requestStop();
}

// What start-up allocated and let go (the shader compiler's tables, decoded pictures) goes
// back to the system once the title shows, rather than staying in the heap's free lists.
void releaseFreedHeap() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void say(const std::string& text) {
    std::fprintf(stderr, "glimmergallery: %s\n", text.c_str());
}

}  // namespace

DesktopApp::DesktopApp(CommandLine commandLine) : _cl(std::move(commandLine)) {}

DesktopApp::~DesktopApp() {
    if (_server) {
        _server->stop();
    }
}

bool DesktopApp::prepareSettings(std::string& dataDir, HostSettings& settings) {
    // The gallery plays a player of its own, never the user's.
    if (!_cl.galleryDir.empty() && _cl.dataDir.empty()) {
        _cl.dataDir = _cl.galleryDir + "/game-data";
    }
    dataDir = DataFolder::resolve(_cl.dataDir);
    std::string error;
    if (!DataFolder::ensure(dataDir, error)) {
        say("cannot use the data folder: " + error);
        return false;
    }
    settings = HostSettings::compiledDefaults();
    std::vector<std::string> warnings;
    settings.applyFile(dataDir, warnings);
    for (const std::string& w : warnings) {
        say(w);
    }
    for (auto [flag, given, target] :
         {std::tuple{"--server", &_cl.serverUrl, &settings.serverUrl},
          std::tuple{"--content", &_cl.contentUrl, &settings.contentUrl}}) {
        if (given->empty()) {
            continue;
        }
        std::string url = HostSettings::normalizeBaseUrl(*given);
        if (url.empty()) {
            say(std::string(flag) + " takes an http:// or https:// base URL");
            return false;
        }
        *target = url;
    }
    if (_cl.storeDelay >= 0.f) {
        settings.storeReportDelay = _cl.storeDelay;
    }
    if (!_cl.storeCrash.empty()) {
        settings.storeCrash = _cl.storeCrash;
    }
    return true;
}

bool DesktopApp::startLocalServer(const std::string& dataDir, HostSettings& settings) {
    server::ServerConfig config;
    config.databasePath = dataDir + "/" + LOCAL_SERVER_DB;
    // One player's game: two readers beside the writer are enough, and each connection keeps
    // its own page cache and statements.
    config.databaseConnections = 3;
    // The game and its downloads keep a few connections open at a time, never dozens.
    config.servingThreads = 16;
    config.contentDir = GG_CONTENT_DIR;
    config.cipherKey = settings.cipherKey;
    if (auto pem = protocol::StoreKeyPair::readPemFile(settings.storeVerifyKeyFile)) {
        config.storeVerifyKeyPem = *pem;
    }
    config.adSeconds = settings.adSeconds;
    // A fixed step runs the game at any speed; its plays are judged by the time it lived.
    if (_cl.fixedDeltaTime > 0.f) {
        _gameClock.keepIn(dataDir + "/" + GAME_CLOCK_FILE);
        config.clock = _gameClock.source();
    }
    config.clockShiftSeconds = _cl.serverClockShift;
    _server = std::make_unique<server::GameServer>(config);
    // A failure to open the database ends the program from the main thread, as one to
    // listen does here.
    std::shared_ptr<engine::MainThreadQueue> mainThread =
        engine::Director::getInstance()->getScheduler()->getMainThreadQueue();
    auto opened = [this, mainThread](const std::string& error) {
        if (error.empty()) {
            return;
        }
        mainThread->post([this, error] {
            say("the local game server cannot start: " + error);
            _serverFailed = true;
            FrameDriver::requestStop();
        });
    };
    std::string error;
    if (!_server->startInBackground(&error, opened)) {
        say("the local game server cannot start: " + error);
        _server.reset();
        return false;
    }
    settings.serverUrl = _server->baseUrl();
    return true;
}

void DesktopApp::setUpFiles(const std::string& dataDir) const {
    auto* files = engine::FileUtils::getInstance();
    std::string resources = _cl.resourceDir.empty() ? GG_RESOURCE_DIR : _cl.resourceDir;
    if (!resources.empty()) {
        files->setSearchPaths({resources});
    }
    files->setWritablePath(dataDir);
    // Pictures and fonts are found through the same search folders as every other file.
    engine::Graphics::getInstance()->setFileResolver([](const std::string& path) {
        std::string full = engine::FileUtils::getInstance()->fullPathForFilename(path);
        return full.empty() ? path : full;
    });
}

int DesktopApp::run() {
    std::string dataDir;
    HostSettings settings;
    if (!prepareSettings(dataDir, settings)) {
        return 2;
    }
    if (settings.serverUrl.empty() && !startLocalServer(dataDir, settings)) {
        return 1;
    }
    // One server usually serves both.
    if (settings.contentUrl.empty()) {
        settings.contentUrl = settings.serverUrl;
    }
    setUpFiles(dataDir);

    HostContext context;
    context.dataDir = dataDir;
    context.deviceId = DeviceIdentity::loadOrCreateId(dataDir);
    context.appVersion = GG_APP_VERSION;
    context.settings = settings;
    context.headless = _cl.headless;
    context.events = HostEventLog(dataDir + "/" + HostEventLog::FILE_NAME);
    if (context.deviceId.empty()) {
        say("cannot keep a device id in " + dataDir);
        return 1;
    }

    GameConfig::m_ServerUrl = settings.serverUrl;
    GameConfig::m_ContentUrl = settings.contentUrl;
    GameConfig::m_CipherKey = settings.cipherKey;
    GameConfig::m_FanPageUrl = settings.fanPageUrl;
    GameConfig::m_CaFile = settings.caFile;

    std::vector<ScriptCommand> script;
    const bool scriptFromInput = _cl.scriptFile == ScriptCommand::STANDARD_STREAM;
    if (!_cl.scriptFile.empty() && !scriptFromInput) {
        bool ok = false;
        std::string text = DataFolder::readSmallFile(_cl.scriptFile, MAX_SCRIPT_BYTES, ok);
        std::string error;
        auto parsed = ok ? ScriptCommand::parseScript(text, error) : std::nullopt;
        if (!parsed) {
            say("script " + _cl.scriptFile + ": " + (ok ? error : "cannot be read"));
            return 1;
        }
        script = std::move(*parsed);
    }

    StartupLog startup(_cl.startupLog);
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    engine::Director* director = engine::Director::getInstance();
    if (_cl.fixedDeltaTime > 0.f) {
        director->setFixedDeltaTime(_cl.fixedDeltaTime);
        _gameClock.start();
        // The stage times its finds by the same clock the local server judges them by.
        TimerUtil::getInstance()->setTimeSource(_gameClock.source());
    }
    // A headless run plays no sound, and still draws (offscreen) when the platform can give
    // it a GPU context.
    if (_cl.headless) {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    // Sound through SDL_mixer; without an audio device the player falls back to silence.
    engine::installSdlAudio();
    GameApplication application;
    // The window lives until the process ends: closing it unloads the GL driver, whose own
    // allocations would then show as leaks of an unknown module.
    static engine::SdlWindow* windowHolder = new engine::SdlWindow();
    engine::SdlWindow& window = *windowHolder;
    std::unique_ptr<FrameDriver> driver;
    window.setRenderThread(_cl.renderThread);
    if (window.open("GlimmerGallery", _cl.width, _cl.height)) {
        window.setFrameLog(_cl.frameLog);
        window.setResizeCallback([&application](const engine::Size& size) {
            application.applicationScreenSizeChanged(static_cast<int>(size.width),
                                                     static_cast<int>(size.height));
        });
        // Only start-up timing listens: frames then wait for their swap to be told exactly.
        if (startup.isEnabled()) {
            window.setFrameShownCallback([&startup, director] {
                startup.mark("first_frame");
                // The scene switched to shows from the next frame on.
                GameManager* gm = GameManager::getInstance();
                if (gm->getCurrentSceneType() == SCENE_LOGIN &&
                    director->getRunningScene() == gm->getCurrentScene()) {
                    startup.mark("login");
                }
            });
        }
        // Once the title shows, what start-up let go returns to the system. Checked from the
        // scheduler so that frames need not wait for their swap to learn it.
        static const std::string RELEASE_HEAP = "release_freed_heap";
        director->getScheduler()->schedule(
            [director](float) {
                GameManager* gm = GameManager::getInstance();
                if (gm->getCurrentSceneType() == SCENE_LOGIN &&
                    director->getRunningScene() == gm->getCurrentScene()) {
                    releaseFreedHeap();
                    director->getScheduler()->unschedule(RELEASE_HEAP, &windowHolder);
                }
            },
            &windowHolder, 0.f, false, RELEASE_HEAP);
        driver = FrameDriver::forWindow(window);
    } else if (_cl.headless) {
        say("no graphics context (" + window.getError() + "); running without a renderer");
        director->getOpenGLView()->setFrameSize(
            {static_cast<float>(_cl.width), static_cast<float>(_cl.height)});
        driver = FrameDriver::withoutRenderer();
    } else {
        say("cannot open the window: " + window.getError());
        return 1;
    }
    driver->setUnpaced(_cl.unpaced);
    WindowLifecycle lifecycle([&application] { application.applicationDidEnterBackground(); },
                              [&application] { application.applicationWillEnterForeground(); });

    DesktopHost host(std::move(context));
    host.install();
    int code = 0;
    if (!application.applicationDidFinishLaunching()) {
        say("the game did not start");
        code = 1;
    } else if (!_cl.galleryDir.empty()) {
        // On the built-in server the gallery's player gets a gift of its own to show.
        Gallery::GiftGiver giveGift;
        if (_server) {
            giveGift = [this] {
                server::GiftStore::AdminGift gift;
                gift.title = "Thank you!";
                gift.description = "popup_msg_gift";
                gift.category = 4;
                gift.amount = 30;
                return _server->addAdminGift(gift) > 0;
            };
        }
        Gallery gallery(*driver, _cl.galleryDir, _cl.language, std::move(giveGift));
        code = gallery.run();
        if (code != 0) {
            say("gallery: " + gallery.getError());
        }
    } else if (!_cl.scriptFile.empty()) {
        ScriptRunner runner = scriptFromInput ? ScriptRunner(*driver, STDIN_FILENO)
                                              : ScriptRunner(*driver, std::move(script));
        code = runner.run();
        if (code != 0) {
            say("script " + _cl.scriptFile + ": " + runner.getError());
        }
        // Automation reads this line: it tells the script's outcome apart from anything that
        // may still go wrong while the process winds down.
        say("script ended with code " + std::to_string(code));
    } else {
        while (driver->step()) {
        }
    }
    startup.mark("quit");
    if (_serverFailed) {
        code = 1;
    }
    window.setFrameShownCallback(nullptr);
    host.uninstall();
    _gameClock.stop();
    engine::UserDefault::getInstance()->flush();
    NetworkHandler::destroyInstance();
    GameManager::destroyInstance();
    engine::Director::reset();
    if (!window.writeFrameLog()) {
        say("cannot write " + _cl.frameLog);
    }
    // The client's kept-alive connections go first: the embedded server would otherwise
    // wait out each one's idle time-out before it can stop.
    engine::HttpClient::destroyInstance();
    if (_server) {
        _server->stop();
    }
    if (!startup.write()) {
        say("cannot write " + _cl.startupLog);
    }
    return code;
}
