/*
 * Keeps the player's profile in one lazily created object, filled from server JSON. setUserinfoAll
 * takes a complete answer, while setUserInfo patches only the keys it finds; both pass through
 * readOffer and end by raising an event. Between answers tickSecond moves the time counters. The
 * readers derive their results from the stored lists and counters on each call, so there is no
 * cached result to refresh.
 */
#include "data/UserInfo.h"

#include <algorithm>
#include <climits>

#include "app/EventNames.h"
#include "app/StoreKeys.h"
#include "bridge/HostBridge.h"
#include "engine/event/EventDispatcher.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "episode/EpisodeMain.h"
#include "net/JsonUtil.h"
#include "text/StringUtil.h"

UserInfo* UserInfo::s_instance = nullptr;

namespace {

// Counters the server seeds may start anywhere; saturate rather than overflow.
void addSaturated(int& v, int delta) {
    // The limit is moved to the other side so that the test itself cannot overflow: with v at
    // INT_MAX and delta 1, v is compared with INT_MAX - 1 and stays at INT_MAX.
    if (delta > 0 && v > INT_MAX - delta) {
        v = INT_MAX;
    } else if (delta < 0 && v < INT_MIN - delta) {
        v = INT_MIN;
    } else {
        v += delta;
    }
}

constexpr char kRewardedVideo[] = "rewarded_video";

const rapidjson::Value* member(const rapidjson::Value& v, const char* name) {
    return JsonUtil::findMember(v, name);
}

}  // namespace

UserInfo* UserInfo::getInstance() {
    if (!s_instance) {
        s_instance = new UserInfo();
    }
    return s_instance;
}

// Pointers from earlier getInstance calls dangle after this. Resetting s_instance is what lets the
// next call build a new profile.
void UserInfo::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

void UserInfo::raise(const char* eventName) {
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(eventName);
}

// Expects a full answer: a plain field that is missing falls back to its default, so a partial
// answer would reset coins and lives. The nested sections are different and stay as they are when
// absent or of the wrong type.
void UserInfo::setUserinfoAll(const rapidjson::Value& a) {
    useridx = JsonUtil::getStr(a, "useridx", "");
    name = JsonUtil::getStr(a, "name", "");
    coin = JsonUtil::getInt(a, "coin", 0);
    life = JsonUtil::getInt(a, "life", 0);
    lifemax = JsonUtil::getInt(a, "lifemax", 0);
    // A missing hint becomes -1, which checkItemUnlock reads as locked; 0 means unlocked with none
    // left.
    hint = JsonUtil::getInt(a, "hint", -1);
    picture = JsonUtil::getStr(a, "picture", "");
    collection = JsonUtil::getInt(a, "collection", 0);
    stage = JsonUtil::getInt(a, "stage", 0);
    ratecount = JsonUtil::getInt(a, "ratecount", 0);
    weeklyidx = JsonUtil::getStr(a, "weeklyidx", "");
    rankversion = JsonUtil::getInt(a, "rankversion", 0);
    score = JsonUtil::getInt(a, "score", 0);
    watchseconds = JsonUtil::getInt(a, "watchseconds", 0);
    weeklyseconds = JsonUtil::getInt(a, "weeklyseconds", 0);
    lifeseconds = JsonUtil::getInt(a, "lifeseconds", 0);
    avatartype = JsonUtil::getInt(a, "avatartype", 0);

    if (const rapidjson::Value* buy = member(a, "buycoin"); buy && buy->IsObject()) {
        for (std::size_t i = 0; i < buycoin.size(); ++i) {
            // The JSON keys count from 1, so buycoin[0] comes from "coin1" and buycoin[5] from
            // "coin6".
            buycoin[i] = JsonUtil::getStringToInt(*buy, "coin" + std::to_string(i + 1));
        }
    }
    // The flag is only raised here. A later answer without "daily" does not lower it.
    if (JsonUtil::getInt(a, "daily", 0) > 0) {
        EpisodeMain::m_DailyGift = true;
    }
    if (const rapidjson::Value* list = member(a, "episodes"); list && list->IsArray()) {
        readEpisodes(*list);
    }
    if (const rapidjson::Value* list = member(a, "stages"); list && list->IsArray()) {
        setStageData(*list);
    }
    if (const rapidjson::Value* list = member(a, "landmarks"); list && list->IsArray()) {
        setLandmarkStageData(*list);
    }
    if (const rapidjson::Value* pay = member(a, "user_payment"); pay && pay->IsObject()) {
        totalpayment = JsonUtil::getInt(*pay, "totalpayment", 0);
        // Starts from zero so that repeated answers do not pile up: 3 and 2 give 5 each time.
        onemorecount = 0;
        addSaturated(onemorecount, JsonUtil::getStringToInt(*pay, "onemorecount"));
        addSaturated(onemorecount, JsonUtil::getStringToInt(*pay, "onemorepayment"));
    }
    if (JsonUtil::getInt(a, "welcomebackgift", 0) == 1) {
        EpisodeMain::m_WelcomeBackGift = true;
    }
    setAdminGiftList(a);
    readOffer(a);
    if (const rapidjson::Value* list = member(a, "lastrank"); list && list->IsArray()) {
        setWeeklyRankList(*list);
    }
    // Raised last, so listeners find the whole new profile in place.
    raise(EVENT_UPDATE_USERINFO);
}

// An answer of {"coin": 50} changes the coins and leaves the other fields alone. A value that is
// not an object is ignored, and then no event is raised.
void UserInfo::setUserInfo(const rapidjson::Value& a) {
    if (!a.IsObject()) {
        return;
    }
    auto readInt = [&a](const char* key, int& field) {
        if (member(a, key)) {
            field = JsonUtil::getInt(a, key, field);
        }
    };
    auto readStr = [&a](const char* key, std::string& field) {
        if (member(a, key)) {
            field = JsonUtil::getStr(a, key, field);
        }
    };
    readInt("life", life);
    readInt("lifemax", lifemax);
    readInt("coin", coin);
    readInt("stage", stage);
    readInt("collection", collection);
    readInt("score", score);
    readInt("hint", hint);
    readStr("picture", picture);
    readStr("weeklyidx", weeklyidx);
    readInt("rankversion", rankversion);
    readInt("ratecount", ratecount);
    readInt("watchseconds", watchseconds);
    readInt("lifeseconds", lifeseconds);
    readInt("avatartype", avatartype);
    if (JsonUtil::getInt(a, "daily", 0) >= 1) {
        EpisodeMain::m_DailyGift = true;
    }
    readOffer(a);
    raise(EVENT_UPDATE_USERINFO);
}

void UserInfo::setUserItem(const rapidjson::Value& a) {
    if (member(a, "hint")) {
        hint = JsonUtil::getInt(a, "hint", hint);
    }
    // Raised even when the answer carries no hint.
    raise(EVENT_UPDATE_ITEMS);
}

void UserInfo::readOffer(const rapidjson::Value& a) {
    const rapidjson::Value* offer = member(a, "offer");
    if (!offer || !offer->IsObject()) {
        return;
    }
    int type = JsonUtil::getInt(*offer, "offertype", 0);
    int status = JsonUtil::getInt(*offer, "status", 0);
    // Type 1 counts only with status 0, higher types with any status up to 9. Other combinations,
    // such as type 1 with status 1, leave the stored offer and its seconds unchanged instead of
    // clearing them.
    if ((type == 1 && status == 0) || (type >= 2 && status <= 9)) {
        offertype = type;
        offerseconds = JsonUtil::getInt(*offer, "offerseconds", 0);
    }
}

void UserInfo::setAdminGiftList(const rapidjson::Value& a) {
    const rapidjson::Value* gifts = member(a, "admingiftlist");
    if (!gifts || !gifts->IsString()) {
        return;
    }
    std::string text(gifts->GetString(), gifts->GetStringLength());
    // Cleared before the text is examined, so an empty text or a single space empties the list,
    // whereas a missing or non-text value returned earlier and kept it.
    EpisodeMain::m_AdminGiftList.clear();
    if (!text.empty() && text != " ") {
        StringUtil::split(text, EpisodeMain::m_AdminGiftList, ",");
    }
}

void UserInfo::readEpisodes(const rapidjson::Value& list) {
    episodes.clear();
    for (const rapidjson::Value& e : list.GetArray()) {
        auto record = UserEpisode::create(e);
        episodes.push_back(record);
        // Ends up as the last record of the list and is the same object, so a change through
        // either is seen in both. An empty array clears the list but keeps the previous current
        // record.
        currentEpisode = record;
    }
}

void UserInfo::setEpisodes(const rapidjson::Value& list) {
    if (list.IsArray()) {
        readEpisodes(list);
    }
}

void UserInfo::setEpisodeData(const rapidjson::Value& data) {
    currentEpisode = UserEpisode::create(data);
    bool found = false;
    for (auto& record : episodes) {
        if (record->getEpisode() == currentEpisode->getEpisode()) {
            // Refilled in place, so pointers to the listed record stay valid. The current record
            // is then a separate object with the same data, and a later setStatus on one does not
            // reach the other. A new episode is instead appended below and shared.
            record->setData(data);
            found = true;
        }
    }
    if (!found) {
        episodes.push_back(currentEpisode);
    }
}

UserStage* UserInfo::findStage(const std::vector<std::unique_ptr<UserStage>>& list, int stage) {
    for (const auto& record : list) {
        if (record->stage == stage) {
            return record.get();
        }
    }
    return nullptr;
}

// The vector may reallocate when it grows, but each record is held by its own pointer, so
// references returned earlier stay good.
UserStage& UserInfo::findOrAddStage(std::vector<std::unique_ptr<UserStage>>& list, int stage) {
    if (UserStage* found = findStage(list, stage)) {
        return *found;
    }
    list.push_back(std::make_unique<UserStage>());
    list.back()->stage = stage;
    return *list.back();
}

void UserInfo::setStageData(const rapidjson::Value& list) {
    if (!list.IsArray()) {
        return;
    }
    for (const rapidjson::Value& e : list.GetArray()) {
        if (!e.IsObject()) {
            continue;
        }
        // A stage's record never goes down: the server may report an older play.
        UserStage& r = findOrAddStage(stages, JsonUtil::getInt(e, "stage", 0));
        // Each number is compared separately: stored stars of 3 survive an incoming 2 even if the
        // same entry raises bestscore. A missing key counts as 0 and so cannot lower a positive
        // record.
        r.star = std::max(r.star, JsonUtil::getInt(e, "star", 0));
        r.playcount = std::max(r.playcount, JsonUtil::getInt(e, "playcount", 0));
        r.bestscore = std::max(r.bestscore, JsonUtil::getInt(e, "bestscore", 0));
    }
}

void UserInfo::setLandmarkStageData(const rapidjson::Value& list) {
    if (!list.IsArray()) {
        return;
    }
    for (const rapidjson::Value& e : list.GetArray()) {
        if (!e.IsObject()) {
            continue;
        }
        UserStage& r = findOrAddStage(landmarkStages, JsonUtil::getInt(e, "stage", 0));
        // Unlike ordinary stages, landmark records take the incoming numbers as they are, so they
        // can go down.
        r.star = JsonUtil::getInt(e, "star", 0);
        r.playcount = JsonUtil::getInt(e, "playcount", 0);
        r.bestscore = JsonUtil::getInt(e, "bestscore", 0);
    }
}

void UserInfo::setWeeklyRankList(const rapidjson::Value& list) {
    if (!list.IsArray()) {
        return;
    }
    // The old rows are owned by this list and are destroyed here, so pointers to them must not be
    // kept across an update.
    lastRank.clear();
    for (const rapidjson::Value& e : list.GetArray()) {
        auto row = std::make_unique<WeeklyRankInfo>();
        row->name = JsonUtil::getStr(e, "name", "");
        row->photourl = JsonUtil::getStr(e, "photourl", "");
        row->score = JsonUtil::getInt(e, "score", 0);
        lastRank.push_back(std::move(row));
    }
}

// Meant to run once a second. Starting from 0, lifeseconds reaches the 180 that isLifeRefillDue
// requires after 180 calls. weeklyseconds has no floor at zero, while the offer countdown stops
// there and leaves offertype set.
void UserInfo::tickSecond() {
    addSaturated(watchseconds, 1);
    addSaturated(weeklyseconds, -1);
    addSaturated(lifeseconds, 1);
    if (offertype > 0 && offerseconds > 0) {
        --offerseconds;
    }
}

UserStage* UserInfo::getUserStage(int s) const {
    return findStage(stages, s);
}

UserStage* UserInfo::getLandmarkStage(int s) const {
    return findStage(landmarkStages, s);
}

// An unknown stage also gives 0, so the result does not tell it from a stage without stars.
int UserInfo::getStageStarCount(int s, bool landmark) const {
    UserStage* r = findStage(landmark ? landmarkStages : stages, s);
    return r ? r->star : 0;
}

// Counts by position, not by episode number. If the list holds episodes 3 and 5, getUserEpisode(2)
// returns episode 5, and findEpisode(2) returns null.
UserEpisode* UserInfo::getUserEpisode(int n) const {
    if (n < 1 || static_cast<std::size_t>(n) > episodes.size()) {
        return nullptr;
    }
    return episodes[static_cast<std::size_t>(n - 1)].get();
}

UserEpisode* UserInfo::findEpisode(int episode) const {
    for (const auto& record : episodes) {
        if (record->getEpisode() == episode) {
            return record.get();
        }
    }
    return nullptr;
}

int UserInfo::getCurrentEpisode() const {
    return currentEpisode ? currentEpisode->getEpisode() : 1;
}

int UserInfo::getLastEpisode() const {
    // This is the number of records, with a minimum of 1, not the highest episode number among
    // them.
    return std::max<int>(1, static_cast<int>(episodes.size()));
}

// The first record in list order whose reward hint is still 0 wins. The result 0 means none, which
// is unambiguous because setData keeps episode numbers at 1 or more.
int UserInfo::getPlayLandmarkEpisode() const {
    for (const auto& record : episodes) {
        if (record->getRewardHint() == 0) {
            return record->getEpisode();
        }
    }
    return 0;
}

int UserInfo::getBuyCoin(int pack) const {
    if (pack < 1 || pack > 6) {
        return 0;
    }
    return buycoin[static_cast<std::size_t>(pack - 1)];
}

int UserInfo::getBestBuyCoin() const {
    int most = 0;
    for (int pack = 1; pack <= 5; ++pack) {
        most = std::max(most, getBuyCoin(pack));
    }
    if (most == 0) {
        return 0;
    }
    // Going down from the top settles ties in favour of the larger pack: counts of 2, 0, 2, 0, 0,
    // 0 give pack 3.
    for (int pack = 6; pack >= 1; --pack) {
        if (getBuyCoin(pack) == most) {
            return pack;
        }
    }
    return 0;
}

// Looks only at whether a pack was ever bought, not how often. Counts of 4, 0, 1, 0, 0, 0 give 3
// here and 1 from getBestBuyCoin, and the short shop view then shows packs 1, 3 and 4.
int UserInfo::getMaxBuyCoin() const {
    for (int pack = 6; pack >= 1; --pack) {
        if (getBuyCoin(pack) > 0) {
            return pack;
        }
    }
    return 0;
}

// The nickname stored on the device wins over the name from the server; "Me" is used when both are
// empty.
std::string UserInfo::getUserName() const {
    std::string nickname =
        engine::UserDefault::getInstance()->getStringForKey(KEY_USER_NICKNAME, "");
    if (!nickname.empty()) {
        return nickname;
    }
    return name.empty() ? "Me" : name;
}

bool UserInfo::isPlayRewardedVideo(bool force) const {
    // Not ready: ask the host to load one, so a later check may succeed.
    if (!isAvailableAds(kRewardedVideo)) {
        cacheVideoAds(kRewardedVideo);
        return false;
    }
    // force skips the waiting time but not the readiness check above. Without it the counter must
    // pass 300, so exactly 300 seconds is still too early.
    return force || watchseconds > 300;
}
