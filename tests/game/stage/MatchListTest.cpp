// The participants of a match as GameManager builds and orders them.

#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include "app/GameManager.h"
#include "data/UserInfo.h"
#include "support/EngineTest.h"

namespace {

// Checks how GameManager turns the server's JSON into match participants: one entry alone, the
// order of the whole list, and the sort by finds. SetUp loads a profile into UserInfo before any
// list is set, because the list's first entry is expected to carry that profile's values. Tests
// then feed JSON in through setList or entry and read the outcome back. TearDown destroys both
// singletons, so neither list nor profile reaches the next test.
class MatchListTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        rapidjson::Document profile;
        profile.Parse(R"({"useridx":"me-1","name":"Mira","score":40,"picture":"p.png",)"
                      R"("avatartype":2})");
        UserInfo::getInstance()->setUserinfoAll(profile);
        gm = GameManager::getInstance();
    }
    void TearDown() override {
        GameManager::destroyInstance();
        UserInfo::destroyInstance();
        EngineTest::TearDown();
    }
    void setList(const std::string& json) {
        rapidjson::Document doc;
        doc.Parse(json.c_str());
        gm->setMatchUserList(doc);
    }
    // The parsed document dies on return, so the entry has to hold its own copies of the texts the
    // tests read later.
    static std::shared_ptr<StageUserInfo> entry(const std::string& json) {
        rapidjson::Document doc;
        doc.Parse(json.c_str());
        return GameManager::getMatchInfo(doc);
    }

    GameManager* gm = nullptr;
};

TEST_F(MatchListTest, ShortTimelistsAreCarriedOnAtTheirPaceToTwentyFive) {
    auto op = entry(R"({"timelist":"3.5,8,20"})");
    ASSERT_EQ(op->timelist.size(), 25u);
    EXPECT_EQ(op->timelist[0], "3.5");
    EXPECT_EQ(op->timelist[2], "20");
    // The pace is the last time over the number of times: 20 / 3 = 6.67 seconds. The fourth time
    // is 20 + 6.67, and the 25th is 20 + 22 * 6.67 = 166.67.
    EXPECT_EQ(op->timelist[3], "26.67");
    EXPECT_EQ(op->timelist[4], "33.33");
    EXPECT_EQ(op->timelist[5], "40.00");
    EXPECT_EQ(op->timelist[24], "166.67");

    std::string full;
    for (int i = 1; i <= 27; ++i) {
        full += (i > 1 ? "," : "") + std::to_string(i);
    }
    // 25 is a minimum and not a cap: 27 recorded times stay 27.
    EXPECT_EQ(entry(R"({"timelist":")" + full + "\"}")->timelist.size(), 27u);
    // Nothing recorded is nothing found, not 25 finds at once.
    EXPECT_TRUE(entry(R"({"timelist":""})")->timelist.empty());
    EXPECT_TRUE(entry(R"({})")->timelist.empty());
}

TEST_F(MatchListTest, MissingFieldsFallBack) {
    auto bare = entry(R"({"picture":""})");
    EXPECT_FALSE(bare->name.empty());
    EXPECT_EQ(bare->useridx, bare->name);
    EXPECT_GE(bare->avatartype, 1);
    EXPECT_LE(bare->avatartype, 5);
    EXPECT_EQ(bare->point, 0);

    // The raw string keeps both backslashes, so after JSON parsing the value still holds a
    // backslash before each slash. The expected picture has them stripped.
    auto photo = entry(R"({"name":"Ola","picture":"http:\\/\\/x\\/a.png","weeklypoint":9})");
    EXPECT_EQ(photo->picture, "http://x/a.png");
    EXPECT_EQ(photo->avatartype, 0);
    EXPECT_EQ(photo->useridx, "Ola");
    EXPECT_EQ(photo->weeklypoint, 9);

    // An avatartype that is given wins, even beside a picture.
    EXPECT_EQ(entry(R"({"useridx":"u9","avatartype":4,"picture":"a"})")->avatartype, 4);
}

TEST_F(MatchListTest, ThePlayerComesFirstThenTheOpponentsReversed) {
    setList(R"([{"useridx":"a","name":"A"},{"useridx":"b","name":"B"},)"
            R"({"useridx":"c","name":"C"}])");
    ASSERT_EQ(gm->getTotalUserList(), 4);
    const StageUserInfo* me = gm->getUserInfo(0);
    EXPECT_EQ(me->useridx, "me-1");
    EXPECT_EQ(me->name, "Mira");
    EXPECT_EQ(me->weeklypoint, 40);
    EXPECT_EQ(me->picture, "p.png");
    EXPECT_EQ(me->avatartype, 2);
    EXPECT_TRUE(me->timelist.empty());
    EXPECT_EQ(gm->getUserInfo(1)->useridx, "c");
    EXPECT_EQ(gm->getUserInfo(3)->useridx, "a");

    // Each call replaces the former list: the four entries become one, since anything but an array
    // adds no opponents.
    setList(R"({"not":"a list"})");
    EXPECT_EQ(gm->getTotalUserList(), 1);
    EXPECT_TRUE(GameManager::isMyEntry(gm->getUserInfo(0)));
}

TEST_F(MatchListTest, SortingPutsMoreFindsFirstAndThePlayerAheadOnATie) {
    setList(R"([{"useridx":"a"},{"useridx":"b"},{"useridx":"c"}])");
    // This copies the container but shares the entries. Points set here reach GameManager's own
    // entries, while list keeps the order from before userSort, so list[0] is still the player
    // below.
    auto list = gm->getMatchList();
    list[0]->point = 10;  // me
    list[1]->point = 10;  // c
    list[2]->point = 12;  // b
    list[3]->point = 3;   // a
    gm->userSort();
    std::vector<std::string> order;
    for (int i = 0; i < gm->getTotalUserList(); ++i) {
        order.push_back(gm->getUserInfo(i)->useridx);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"b", "me-1", "c", "a"}));

    // A strict ordering: nobody stands before themselves, ties between others go either way.
    const StageUserInfo* me = list[0].get();
    const StageUserInfo* c = list[1].get();
    EXPECT_FALSE(GameManager::onSortPoint(me, me));
    EXPECT_TRUE(GameManager::onSortPoint(me, c));
    EXPECT_FALSE(GameManager::onSortPoint(c, me));
    EXPECT_FALSE(GameManager::onSortPoint(c, c));
}

}  // namespace
