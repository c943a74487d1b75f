// What the loading flows of GameManager make of the answers they are handed.

#include <gtest/gtest.h>

#include "app/GameConfig.h"
#include "app/GameManager.h"
#include "data/UserInfo.h"
#include "engine/platform/FileUtils.h"
#include "episode/EpisodeMain.h"
#include "game/net/NetTest.h"
#include "net/NetworkHandler.h"
#include "net/StageFiles.h"

namespace {

// The document is returned by move, as RapidJSON documents cannot be copied.
rapidjson::Document parse(const std::string& text) {
    rapidjson::Document doc;
    doc.Parse(text.data(), text.size());
    return doc;
}

// A definition of one step whose five differences are named after its source.
std::string definitionOf(const std::string& source) {
    // The source "LOCAL-1" gives the ids LOCAL-10 to LOCAL-14. The single digit at the end is what
    // loadedSource cuts off again.
    std::string out = R"({"step1_definition":[)";
    for (int i = 0; i < 5; ++i) {
        out += std::string(i ? "," : "") + R"({"id":")" + source + std::to_string(i) + R"("})";
    }
    return out + "]}";
}

// The text as a JSON string literal.
std::string quoted(const std::string& text) {
    // Escapes quotes and backslashes only, which is enough for the definitions built here. A text
    // with control characters would not become valid JSON.
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out + "\"";
}

// The source the loaded stage's definition came from.
std::string loadedSource(const StageInfo& info) {
    // A stage without items has no source and gives an empty text, which matches none of the
    // expected names.
    if (info.items.empty()) {
        return "";
    }
    const std::string& id = info.items.front().id;
    return id.substr(0, id.size() - 1);
}

// Hands answers straight to GameManager's completion handlers and then looks at the stage, the
// profile, the scene and the queue they leave behind.
class LoadingFlowTest : public nettest::NetTest {
  protected:
    void SetUp() override {
        NetTest::SetUp();
        gm = GameManager::getInstance();
        // The first table holds stages and the second landmarks, both keyed by stage number. Each
        // definition is JSON kept as text inside JSON, hence the quoting. The differing names let
        // a test tell which table a loaded stage came from.
        GameConfig::getInstance()->loadStageTables(
            R"({"1":)" + quoted(definitionOf("LOCAL-1")) + R"(,"2":)" +
                quoted(definitionOf("LOCAL-2")) + "}",
            R"({"1":)" + quoted(definitionOf("LANDMARK-1")) + R"(,"2":)" +
                quoted(definitionOf("LANDMARK-2")) + "}");
    }
    // A profile in `episode` with records of stage 1 and landmark 2.
    void profileIn(int episode) {
        // Lists every episode from 1 up to the one given, so 3 yields three entries. The records
        // below are fixed: stage 1 has 3 stars and 7 plays, landmark 2 has 1 star and 2 plays, and
        // the tests count on these numbers.
        std::string episodes;
        for (int e = 1; e <= episode; ++e) {
            episodes +=
                (e > 1 ? "," : "") + std::string(R"({"episode":)") + std::to_string(e) + "}";
        }
        auto doc = parse(R"({"episodes":[)" + episodes +
                         R"(],"stages":[{"stage":1,"star":3,"playcount":7}],)"
                         R"("landmarks":[{"stage":2,"star":1,"playcount":2}]})");
        UserInfo::getInstance()->setUserinfoAll(doc);
    }
    // Loads a stage with the answer given, as the queue would hand it over.
    void loadStage(int stage, bool landmark, const std::string& answer) {
        // Must come first, since it notes which stage is wanted before the answer arrives. It also
        // queues a request, which the reset drops so that only the answer given here counts.
        gm->stageLoading(stage, landmark);
        NetworkHandler::getInstance()->reset();
        answerDoc = parse(answer);
        gm->onStageLoadCompleted(true, answerDoc);
    }

    GameManager* gm = nullptr;
    // Kept in the fixture so that a test can see what the handler left in the answer.
    rapidjson::Document answerDoc;
};

TEST_F(LoadingFlowTest, ConnectAnswerOpensTheSessionAndRaisesOnlyNewerPackVersions) {
    struct Case {
        const char* current;
        const char* answered;
        const char* expected;
    };
    // A version is taken only if it has exactly four digits and is higher than the current one.
    // "12" and "00012" have the wrong length, while "x012", "+123" and "9/.." have four characters
    // that are not all digits. The version becomes a folder name in the pack path, so other
    // characters must not get in. An empty current version gives way to "0006".
    const Case cases[] = {
        {"0011", "0012", "0012"},  {"0011", "12", "0011"},   {"0011", "0010", "0011"},
        {"0011", "0011", "0011"},  {"", "0006", "0006"},     {"0011", "", "0011"},
        {"0011", "00012", "0011"}, {"0011", "x012", "0011"}, {"0006", "9/..", "0006"},
        {"0006", "+123", "0006"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answered);
        NetworkHandler::getInstance()->reset();
        // Set back in each round, so that the ready state checked below can only come from this
        // answer.
        NetworkHandler::getInstance()->setSessionState(SESSION_SIGNING_IN);
        GameConfig::m_ResourceVersion = c.current;
        auto doc = parse(std::string(R"({"packet_status":0,"sessionkey":"s-1","useridx":"12",)") +
                         R"("stage":4,"resource_version":")" + c.answered + "\"}");
        gm->connectCompleted(true, doc);
        EXPECT_EQ(GameConfig::m_ResourceVersion, c.expected);
        EXPECT_EQ(NetworkHandler::getInstance()->getSessionKey(), "s-1");
        EXPECT_EQ(NetworkHandler::getInstance()->getSessionState(), SESSION_READY);
        // A completed sign-in queues the request for the full profile by itself. The reset at the
        // top of the round makes it the only entry.
        ASSERT_EQ(NetworkHandler::getInstance()->getQueue().size(), 1u);
        EXPECT_EQ(NetworkHandler::getInstance()->getQueue()[0]->getCommand(), "getUserInfoAll");
    }
    // The user index and the stage of the answer are passed on to the host in one call.
    EXPECT_EQ(host->calls.back(), "setCrashlyics:12,4");
}

TEST_F(LoadingFlowTest, StageStartTakesTheNewerServerDefinitionAndTheRecord) {
    profileIn(1);
    struct Case {
        const char* name;
        int stage;
        bool landmark;
        std::string answer;
        std::string definition;
        int playCount;
        int star;
    };
    const std::string server = quoted(definitionOf("SERVER"));
    // The server's definition wins only with a write date above 1613365541: that number itself
    // keeps the local table, and 1613365542 replaces it. An empty definition or a deploy that is
    // no object also keeps the local one. For plays and stars, a user_stage in the answer goes
    // before the profile's record, so stage 1 shows 4 and 2 instead of 7 and 3; with neither, both
    // are 0.
    const std::vector<Case> cases = {
        {"old deploy", 1, false,
         R"({"packet_status":0,"playidx":"p1","stage_deploy":{"writedate":1613365541,)"
         R"("definition":)" +
             server + "}}",
         "LOCAL-1", 7, 3},
        {"new deploy", 1, false,
         R"({"packet_status":0,"playidx":"p1","stage_deploy":{"writedate":1613365542,)"
         R"("definition":)" +
             server + "}}",
         "SERVER", 7, 3},
        {"new deploy, empty", 1, false,
         R"({"packet_status":0,"stage_deploy":{"writedate":1700000000,"definition":""}})",
         "LOCAL-1", 7, 3},
        {"deploy not an object", 1, false, R"({"packet_status":0,"stage_deploy":)" + server + "}",
         "LOCAL-1", 7, 3},
        {"server record", 1, false, R"({"packet_status":0,"user_stage":{"playcount":4,"star":2}})",
         "LOCAL-1", 4, 2},
        {"no record", 2, false, R"({"packet_status":0})", "LOCAL-2", 0, 0},
        {"landmark", 2, true, R"({"packet_status":0})", "LANDMARK-2", 2, 1},
        {"landmark, server record", 1, true,
         R"({"packet_status":0,"user_stage":{"playcount":9,"star":3}})", "LANDMARK-1", 9, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loadStage(c.stage, c.landmark, c.answer);
        ASSERT_NE(gm->getStageInfo(), nullptr);
        // Read anew in each round, because every load sets up the stage info again.
        const StageInfo& load = *gm->getStageInfo();
        EXPECT_EQ(load.stage, c.stage);
        EXPECT_EQ(load.isLandmark, c.landmark);
        EXPECT_EQ(load.step, 1);
        EXPECT_EQ(loadedSource(load), c.definition);
        EXPECT_EQ(load.playCount, c.playCount);
        EXPECT_EQ(load.star, c.star);
        EXPECT_EQ(gm->getCurrentSceneType(), SCENE_STAGE);
        // The handler takes both members out of the answer once it has used them, which is why it
        // needs a document it may change.
        EXPECT_FALSE(answerDoc.HasMember("stage_deploy"));
        EXPECT_FALSE(answerDoc.HasMember("user_stage"));
    }
}

TEST_F(LoadingFlowTest, StageStartBooksThePlayIdAndTheProfile) {
    profileIn(1);
    // The start answer also carries profile values, and they reach UserInfo through the same call.
    loadStage(1, false, R"({"packet_status":0,"playidx":"play-77","life":11,"coin":40})");
    EXPECT_EQ(gm->getStageInfo()->playIdx, "play-77");
    EXPECT_EQ(gm->getStageInfo()->episode, 1);
    EXPECT_EQ(UserInfo::getInstance()->getLife(), 11);
    EXPECT_EQ(UserInfo::getInstance()->getCoin(), 40);
    // The second start must not keep "play-77" from the first: a number in place of the id leaves
    // it empty.
    loadStage(1, false, R"({"packet_status":0,"playidx":12})");
    EXPECT_EQ(gm->getStageInfo()->playIdx, "");  // only a text is an id
}

TEST_F(LoadingFlowTest, RefusedStageStartReturnsToTheMap) {
    profileIn(1);
    // A status other than 0 means that no stage is set up. The life in the answer is booked all
    // the same, and the requested stage stays known after the return to the map.
    loadStage(1, false, R"({"packet_status":200,"life":2})");
    EXPECT_EQ(gm->getStageInfo(), nullptr);
    EXPECT_EQ(gm->getCurrentSceneType(), SCENE_EPISODE);
    EXPECT_EQ(UserInfo::getInstance()->getLife(), 2);
    EXPECT_EQ(gm->getRequestedStage(), 1);
}

TEST_F(LoadingFlowTest, PatchSheetComesFromTheShippedFolderOnlyInTheFirstCity) {
    const std::string pack = engine::FileUtils::getInstance()->getWritablePath() + "episode/";
    struct Case {
        int episode;
        int stage;
        bool landmark;
        const char* version;
        std::string expected;
    };
    // Episodes 0 and 1 read from the shipped images, later ones from the pack folder under the
    // current version. Episodes are padded to three digits and stages to four, so episode 3, stage
    // 45 gives 003/0045. A landmark's sheet is named after its stage inside a shared folder. The
    // version "12" is not usable as a folder and is replaced by "0006".
    const std::vector<Case> cases = {
        {1, 1, false, "0011", "images/stageimg/001/0001/spot.plist"},
        {1, 2, true, "0011", "images/stageimg/001/landmark/0002.plist"},
        {0, 7, false, "", "images/stageimg/000/0007/spot.plist"},
        {3, 45, false, "0009", pack + "0009/003/0045/spot.plist"},
        {3, 12, true, "12", pack + "0006/003/landmark/0012.plist"},
        {24, 480, false, "0011", pack + "0011/024/0480/spot.plist"},
    };
    for (const Case& c : cases) {
        GameConfig::m_ResourceVersion = c.version;
        EXPECT_EQ(StageFiles::patchSheet(c.episode, c.stage, c.landmark), c.expected);
    }
    // The same path must come out of a real stage load, with the episode now taken from the game's
    // state and not from the test.
    GameConfig::m_ResourceVersion = "0009";
    profileIn(3);
    loadStage(45, false, R"({"packet_status":0})");
    EXPECT_EQ(gm->getStageInfo()->getSheetPath(), pack + "0009/003/0045/spot.plist");
    EXPECT_EQ(gm->getStageInfo()->episode, 3);
}

TEST_F(LoadingFlowTest, EpisodeAnswerRefillsGiftsProfileAndEpisode) {
    struct Case {
        std::string gifts;  // the member's JSON, or empty for none
        std::vector<std::string> expected;
    };
    // A text replaces the gift list, split at the commas, and a blank or empty text clears it. A
    // missing member or a number leaves the old list as it was.
    const std::vector<Case> cases = {
        {R"("3,4")", {"3", "4"}}, {R"(" ")", {}}, {R"("")", {}}, {"", {"old"}}, {"7", {"old"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gifts);
        // The list is static and outlives each round, so it is filled again to make "unchanged"
        // visible as "old".
        EpisodeMain::m_AdminGiftList = {"old"};
        gm->episodeLoading(2);
        NetworkHandler::getInstance()->reset();
        // The outer object is left open here, so that the gift member can be added before the
        // closing brace.
        std::string text = R"({"packet_status":0,"stage":21,"coin":9,"episode":{"episode":2})";
        if (!c.gifts.empty()) {
            text += R"(,"admingiftlist":)" + c.gifts;
        }
        auto doc = parse(text + "}");
        gm->onEpisodeLoadCompleted(true, doc);
        EXPECT_EQ(EpisodeMain::m_AdminGiftList, c.expected);
        EXPECT_EQ(UserInfo::getInstance()->getCoin(), 9);
        EXPECT_EQ(UserInfo::getInstance()->getCurrentEpisode(), 2);
        EXPECT_EQ(gm->getCurrentSceneType(), SCENE_EPISODE);
        // The episode asked for by episodeLoading is still known after its answer has been
        // handled.
        EXPECT_EQ(gm->getRequestedEpisode(), 2);
        EXPECT_EQ(host->calls.back(), "fbEventStage:21");
    }
}

TEST_F(LoadingFlowTest, LoadingsQueueTheirCommandsWithoutSendingThem) {
    // Four loadings in a row must queue four requests in this order, without merging or replacing
    // one another.
    gm->gameLoading(false);
    gm->onLoadUserInfo();
    gm->episodeLoading(3);
    gm->stageLoading(5, true);
    std::vector<std::string> queued;
    for (const auto& r : NetworkHandler::getInstance()->getQueue()) {
        queued.push_back(r->getParamsJson());
        EXPECT_EQ(r->getState(), REQUEST_WAITING);
    }
    // The parameters are compared as text, so the order of the members counts, and numbers are
    // sent as strings. The landmark start goes out with gametype 2.
    EXPECT_EQ(queued, (std::vector<std::string>{
                          R"({"cmd":"getUserInfoAll","maxepisode":"24","checkdaily":"1",)"
                          R"("checkoffer":"1"})",
                          R"({"cmd":"getUserInfo","maxepisode":"24","checkdaily":"1",)"
                          R"("checkoffer":"1"})",
                          R"({"cmd":"getUserEpisode","episode":"3","maxepisode":"24",)"
                          R"("checkdaily":"1","checkoffer":"1"})",
                          R"({"cmd":"stage/postStageStart","episode":"2","stage":"5",)"
                          R"("gametype":"2"})"}));
    EXPECT_TRUE(gm->hasQueuedRequests());
    // Queueing four commands makes just one call to the host.
    EXPECT_EQ(host->calls, std::vector<std::string>{"fbEventPlayCount:"});
}

TEST_F(LoadingFlowTest, ProfileAnswersApplyOnlyWhenTheyAreObjects) {
    auto doc = parse(R"({"packet_status":0,"life":6})");
    gm->onCompletedUserInfo(true, doc);
    EXPECT_EQ(UserInfo::getInstance()->getLife(), 6);
    // A list holding an object with life 1 must not reach the profile, so life stays at 6.
    auto list = parse(R"([{"life":1}])");
    gm->onCompletedUserInfo(true, list);
    EXPECT_EQ(UserInfo::getInstance()->getLife(), 6);

    // The full profile goes through its own handler, which also opens the map, something the plain
    // profile answer above is not checked for.
    auto all = parse(R"({"packet_status":0,"life":8,"useridx":"31"})");
    gm->onGameLoadCompleted(true, all);
    EXPECT_EQ(UserInfo::getInstance()->getUseridx(), "31");
    EXPECT_EQ(gm->getCurrentSceneType(), SCENE_EPISODE);
}

}  // namespace
