/*
 * Sets up a UI test for the travel screens, with the profile coming either from a real game server
 * or from JSON text. SetUp merges extra texts and styles into the font files before the language
 * manager reads them. startServer then points GameConfig at a fresh server, signs in and fills
 * UserInfo from the answer, with runUntil stepping frames until each answer is in. The network
 * handler, HTTP client, user data, cipher key and server URLs outlive a single test, so TearDown
 * resets them.
 */
#include "game/travel/TravelFixture.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "bridge/EncryptUtil.h"
#include "data/UserInfo.h"
#include "engine/network/HttpClient.h"
#include "game/net/GameTimeClock.h"
#include "net/NetworkHandler.h"
#include "net/ServerCommand.h"
#include "text/LanguageManager.h"
#include "ui/SpriteButton.h"

namespace fs = std::filesystem;

namespace {

constexpr char kTexts[] = R"({
  "common_button_download": "Download", "common_button_ohyeah": "Oh yeah!",
  "common_txt_userid": "ID %s", "popup_title_download": "Download",
  "popup_msg_download": "Download the pictures of this city to play.",
  "popup_msg_download_failed": "The pictures could not be unpacked. Please try again.",
  "popup_txt_name": "Name", "popup_txt_currentcity": "Current city",
  "popup_txt_alllandmark": "Landmarks", "popup_msg_giftbylandmark": "Collect all four.",
  "popup_msg_landmarkin": "Landmarks in %s", "popup_txt_received": "Received",
  "popup_title_ticket": "Ticket", "popup_msg_ticket": "Buy a ticket to leave %s!",
  "popup_txt_starhave": "Stars", "popup_txt_free_ticket": "FREE",
  "popup_title_departure": "Departure", "popup_msg_departure": "Your journey from %s!",
  "popup_txt_share_check": "Share", "popup_title_citymap": "City Map",
  "posting_msg_departure": "I am travelling!", "posting_msg_landmark_achieved": "Landmark!",
  "popup_title_landmark_reward": "Gift", "popup_msg_landmark_reward": "Pick a box.",
  "popup_msg_landmark_reward_cong": "Well done!", "popup_title_landmark_achieved": "Built!",
  "popup_msg_landmark_achieved": "A new landmark.", "popup_title_all_landmarks": "All!",
  "popup_msg_all_landmarks": "You collected every landmark of %s!",
  "popup_txt_getgift": "Open a gift box!", "popup_button_goandchoose": "Go",
  "episode_title_001": "Lisbon", "episode_title_002": "Oslo", "episode_title_003": "Cairo"
})";

constexpr char kStyles[] = R"({
  "popup_arial_003": {"fontname":"Arial","fontsize":18,"fontcolor":"#7D422F"},
  "popup_arial_005": {"fontname":"Arial","fontsize":20,"fontcolor":"#5F2B11"},
  "popup_arial_013": {"fontname":"Arial","fontsize":16,"fontcolor":"#FFFFFF"},
  "popup_arial_015": {"fontname":"Arial","fontsize":15,"fontcolor":"#2F7DE1"},
  "popup_arial_016": {"fontname":"Arial","fontsize":16,"fontcolor":"#8B4A1F"},
  "popup_sans_009": {"fontname":"Berlin Sans FB Demi","fontsize":18,"fontcolor":"#5F2B11"},
  "popup_sans_010": {"fontname":"Berlin Sans FB Demi","fontsize":24,"fontcolor":"#E8474C"}
})";

// Adds the members of `extra` to the JSON object in `file`.
void mergeJson(const fs::path& file, const char* extra) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    rapidjson::Document doc;
    doc.Parse(text.str().c_str());
    rapidjson::Document more;
    more.Parse(extra);
    // A missing file reads as empty text, which does not parse to an object, so it fails here with
    // its path. The assertion leaves only this helper, before the file is opened for writing.
    ASSERT_TRUE(doc.IsObject() && more.IsObject()) << file;
    for (auto& m : more.GetObject()) {
        // Name and value are copied with doc's own allocator, because those in `more` belong to a
        // document that dies with this function. AddMember does not look for an existing key, so a
        // key already in the file would end up there twice.
        doc.AddMember(rapidjson::Value(m.name, doc.GetAllocator()),
                      rapidjson::Value(m.value, doc.GetAllocator()), doc.GetAllocator());
    }
    rapidjson::StringBuffer out;
    rapidjson::Writer<rapidjson::StringBuffer> writer(out);
    doc.Accept(writer);
    // The temporary stream closes at the end of the statement, so the merged text is written out
    // before the function returns.
    std::ofstream(file, std::ios::trunc) << out.GetString();
}

}  // namespace

void TravelFixture::SetUp() {
    UiTest::SetUp();
    // Both merges have to come before init("en"), or the added texts and styles would not yet be
    // in the files when the language manager starts.
    mergeJson(root / "fonts/en.json", kTexts);
    mergeJson(root / "fonts/fontstyle.json", kStyles);
    LanguageManager::getInstace()->init("en");
    host = std::make_unique<nettest::TestHost>();
    // startServer gives the server this same key; the two sides must agree on it to read each
    // other's messages.
    EncryptUtil::setKey(nettest::kCipherKey);
}

void TravelFixture::TearDown() {
    // The client's singletons go before the server is stopped, so none of them outlives the server
    // it talks to.
    NetworkHandler::destroyInstance();
    engine::HttpClient::destroyInstance();
    UserInfo::destroyInstance();
    // Null in tests that never called startServer, such as those that only use loadProfile.
    if (gameServer) {
        gameServer->stop();
        gameServer.reset();
    }
    host.reset();
    EncryptUtil::setKey("");
    GameConfig::m_ServerUrl.clear();
    GameConfig::m_ContentUrl.clear();
    UiTest::TearDown();
}

void TravelFixture::startServer(const std::function<void(server::ServerConfig&)>& tweak) {
    server::ServerConfig config;
    config.cipherKey = nettest::kCipherKey;
    // Plays are judged by the time they took on the server's clock: the game's time here.
    config.clock = nettest::followGameTime();
    // Runs after the defaults are set, so a test can replace the key or the clock as well. The
    // default argument is an empty function, and calling that would throw.
    if (tweak) {
        tweak(config);
    }
    gameServer = std::make_unique<server::GameServer>(config);
    std::string error;
    ASSERT_TRUE(gameServer->start(&error)) << error;
    // The session starts on a new handler, so no queue or session key from earlier use carries
    // over. The addresses are filled in from the server once it is running.
    NetworkHandler::destroyInstance();
    GameConfig::m_ServerUrl = gameServer->baseUrl();
    GameConfig::m_ContentUrl = gameServer->baseUrl();
    NetworkHandler* handler = NetworkHandler::getInstance();
    bool connected = false;
    handler->setSessionState(SESSION_SIGNING_IN);
    // The state becomes ready on a failed answer too, and the key is stored only when the answer
    // holds it as a string. `connected` therefore means that an answer came, not that signing in
    // succeeded.
    ServerCommand::connect([&](bool ok, rapidjson::Document& answer) {
        handler->setSessionState(SESSION_READY);
        if (ok && answer.IsObject() && answer.HasMember("sessionkey") &&
            answer["sessionkey"].IsString()) {
            handler->setSessionKey(answer["sessionkey"].GetString());
        }
        connected = true;
    })->send();
    ASSERT_TRUE(runUntil([&] { return connected; }));
    bool loaded = false;
    handler->sendRequest(ServerCommand::getUserInfoAll([&](bool ok, rapidjson::Document& answer) {
        // As above, a failed answer still ends the wait but leaves UserInfo without the server's
        // profile.
        if (ok) {
            UserInfo::getInstance()->setUserinfoAll(answer);
        }
        loaded = true;
    }));
    ASSERT_TRUE(runUntil([&] { return loaded; }));
}

void TravelFixture::loadProfile(const std::string& answer) {
    rapidjson::Document doc;
    doc.Parse(answer.c_str());
    ASSERT_TRUE(doc.IsObject()) << answer;
    UserInfo::getInstance()->setUserinfoAll(doc);
}

bool TravelFixture::runUntil(const std::function<bool()>& done, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<double>(seconds));
    // The condition is tested before the deadline, so one that already holds returns true without
    // stepping a frame. Each round sleeps at least 2 ms, which limits the default 20 seconds to
    // about 10,000 frames.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        runner->stepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

void TravelFixture::tap(SpriteButton* button) {
    // A null button ends only this helper, so the calling test goes on after the recorded failure.
    ASSERT_NE(button, nullptr);
    // Clicks closer than the buttons' debounce (wall-clock) to the one before are dropped.
    std::this_thread::sleep_for(std::chrono::milliseconds(SpriteButton::CLICK_INTERVAL_MS + 10));
    // A button's picture is centred on its position, whatever its sheet's own origin.
    runner->tap(button->convertToWorldSpace({0.f, 0.f}));
    runner->stepFrames(1);
}

std::string TravelFixture::serverUrl() const {
    // Empty when no server was started.
    return gameServer ? gameServer->baseUrl() : std::string();
}
