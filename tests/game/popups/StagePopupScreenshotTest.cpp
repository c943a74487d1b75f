// The lobby with its seats taken and the result with its stars and ranking, drawn on the CPU
// and compared with stored pictures. GG_UPDATE_SCREENSHOTS=1 stores new references.

#include <rapidjson/document.h>

#include <filesystem>

#include "app/GameManager.h"
#include "engine/scene/LayerColor.h"
#include "game/popups/StagePopupFixture.h"
#include "net/NetworkHandler.h"
#include "popups/stage/StageComplete.h"
#include "popups/stage/StageStart.h"
#include "stage/StageUserInfo.h"

namespace fs = std::filesystem;

namespace {

constexpr char kOpponents[] =
    R"({"packet_status":0,"userlist":[
        {"useridx":"a","name":"Mina Park","avatartype":1,"weeklypoint":40,"timelist":"3,6"},
        {"useridx":"b","name":"Leo","avatartype":2,"weeklypoint":10,"timelist":"4,8"},
        {"useridx":"c","name":"Sora","avatartype":3,"weeklypoint":0,"timelist":"5,9"}]})";

class StagePopupScreenshotTest : public StagePopupTest {
  protected:
    void SetUp() override {
        StagePopupTest::SetUp();
        setProfile(R"({"useridx":"me-1","name":"Ann Lee","avatartype":4,"life":20,"stage":6,)"
                   R"("coin":10,"weeklyidx":"2915","episodes":[{"episode":1}]})");
    }
    static fs::path referenceDir() { return fs::path(__FILE__).parent_path() / "reference"; }
    // Shown with its request dropped: the answer is handed in, nothing goes out.
    template <class Popup>
    Popup* showOffline(engine::RefPtr<Popup> popup) {
        GameManager::getInstance()->showPopup(popup, false);
        NetworkHandler::getInstance()->reset();
        wait(0.55f);
        return popup.get();
    }
    void backdrop() { scene->addChild(engine::LayerColor::create({90, 140, 190, 255}), -1); }
};

TEST_F(StagePopupScreenshotTest, TheLobbyWithEverySeatTaken) {
    backdrop();
    StageStart* lobby = showOffline(StageStart::create(7));
    rapidjson::Document answer;
    answer.Parse(kOpponents);
    lobby->onRequestCompleted(true, answer);
    // Seated, a moment before the countdown's first second.
    wait(lobby->getFillTimes().back() + 0.5f);
    ASSERT_EQ(lobby->getCountdownText(), nullptr);
    expectScreenshot(referenceDir(), "lobby_seated");
}

TEST_F(StagePopupScreenshotTest, TheResultWithThreeStarsAndTheRanking) {
    loadStage(7, "p-9", std::vector<float>(25, 30.f));
    backdrop();
    rapidjson::Document answer;
    answer.Parse(kOpponents);
    GameManager* gm = GameManager::getInstance();
    gm->setMatchUserList(answer["userlist"]);
    const int points[] = {25, 22, 17, 9};
    for (int i = 0; i < gm->getTotalUserList(); ++i) {
        gm->getUserInfo(i)->point = points[i];
    }
    StageComplete* result = showOffline(StageComplete::create(7, false));
    rapidjson::Document booked;
    booked.Parse(R"({"packet_status":0,"totalpoint":"1234","episode_completed":0})");
    result->onRequestCompleted(true, booked);
    // Every star and film has landed.
    wait(2.5f);
    expectScreenshot(referenceDir(), "result_three_stars");
}

}  // namespace
