#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "data/UserEpisode.h"
#include "data/UserStage.h"
#include "data/WeeklyRankInfo.h"

// The player's server-side profile. Filled only from server answers and the social login;
// every bulk update raises "update_userinfo" so panels redraw.
class UserInfo {
  public:
    static UserInfo* getInstance();
    // Drops the profile so the next getInstance() starts from the defaults (tests).
    static void destroyInstance();

    UserInfo(const UserInfo&) = delete;
    UserInfo& operator=(const UserInfo&) = delete;

    // --- setters from server answers ----------------------------------------------------
    void setUserinfoAll(const rapidjson::Value& answer);
    void setUserInfo(const rapidjson::Value& answer);
    void setUserItem(const rapidjson::Value& answer);
    void setEpisodeData(const rapidjson::Value& episode);
    void setStageData(const rapidjson::Value& stages);
    void setLandmarkStageData(const rapidjson::Value& landmarks);
    void setWeeklyRankList(const rapidjson::Value& ranks);
    void setEpisodes(const rapidjson::Value& episodes);
    // Refills the operators' gift list from an answer's "admingiftlist" when it is a text.
    static void setAdminGiftList(const rapidjson::Value& answer);

    // --- one second of the profile's countdowns -------------------------------------------
    void tickSecond();
    // Lives are due for a refill from the server.
    bool isLifeRefillDue() const { return lifeseconds >= 180 && life < lifemax; }

    // --- derived readers ------------------------------------------------------------------
    UserStage* getUserStage(int stage) const;
    UserStage* getLandmarkStage(int stage) const;
    int getStageStarCount(int stage, bool landmark) const;
    // 1-based; null outside the list.
    UserEpisode* getUserEpisode(int n) const;
    // The record of city `episode`; null when the player has not reached it.
    UserEpisode* findEpisode(int episode) const;
    UserEpisode* getCurrentEpisodeRecord() const { return currentEpisode.get(); }
    int getCurrentEpisode() const;
    int getLastEpisode() const;
    int getPlayLandmarkEpisode() const;
    int getBestBuyCoin() const;
    int getMaxBuyCoin() const;
    std::string getUserName() const;
    bool checkItemUnlock() const { return hint != -1; }
    bool isPlayRewardedVideo(bool force) const;

    const std::vector<engine::RefPtr<UserEpisode>>& getEpisodeList() const { return episodes; }
    const std::vector<std::unique_ptr<UserStage>>& getStageList() const { return stages; }
    const std::vector<std::unique_ptr<UserStage>>& getLandmarkStageList() const {
        return landmarkStages;
    }
    const std::vector<std::unique_ptr<WeeklyRankInfo>>& getLastRankList() const { return lastRank; }

    // --- plain members ----------------------------------------------------------------------
    const std::string& getUserId() const { return userId; }
    void setUserId(const std::string& id) { userId = id; }
    const std::string& getUserKey() const { return userKey; }
    const std::string& getUseridx() const { return useridx; }
    const std::string& getPicture() const { return picture; }
    void setPicture(const std::string& p) { picture = p; }
    const std::string& getName() const { return name; }
    void setName(const std::string& n) { name = n; }
    const std::string& getEmail() const { return email; }
    void setEmail(const std::string& e) { email = e; }
    // The host's signed statement of the social login; the server links the account only
    // with it.
    const std::string& getIdentity() const { return identity; }
    void setIdentity(const std::string& token) { identity = token; }
    // The game-service player id sent to the server: the primary one when known.
    const std::string& getPlayerId() const {
        return playerIdPrimary.empty() ? playerIdSecondary : playerIdPrimary;
    }
    void setPlayerIds(const std::string& primary, const std::string& secondary) {
        playerIdPrimary = primary;
        playerIdSecondary = secondary;
    }

    int getStage() const { return stage; }
    int getCoin() const { return coin; }
    void setCoin(int v) { coin = v; }
    int getLife() const { return life; }
    void setLife(int v) { life = v; }
    int getLifeMax() const { return lifemax; }
    int getHint() const { return hint; }
    void setHint(int v) { hint = v; }
    int getCollection() const { return collection; }
    int getAvatarType() const { return avatartype; }
    void setAvatarType(int v) { avatartype = v; }
    const std::string& getWeeklyIdx() const { return weeklyidx; }
    int getRankVersion() const { return rankversion; }
    int getScore() const { return score; }
    int getRateCount() const { return ratecount; }
    // Purchases of gem pack 1..6 (0 outside).
    int getBuyCoin(int pack) const;
    int getTotalPayment() const { return totalpayment; }
    int getOneMoreCount() const { return onemorecount; }
    int getOfferType() const { return offertype; }
    int getOfferSeconds() const { return offerseconds; }
    // The first-purchase offer ends on the client the moment it is bought.
    void setOffer(int type, int seconds) {
        offertype = type;
        offerseconds = seconds;
    }
    int getWatchSeconds() const { return watchseconds; }
    void setWatchSeconds(int v) { watchseconds = v; }
    int getWeeklySeconds() const { return weeklyseconds; }
    int getLifeSeconds() const { return lifeseconds; }

  private:
    UserInfo() = default;

    void readEpisodes(const rapidjson::Value& list);
    void readOffer(const rapidjson::Value& answer);
    static UserStage* findStage(const std::vector<std::unique_ptr<UserStage>>& list, int stage);
    static UserStage& findOrAddStage(std::vector<std::unique_ptr<UserStage>>& list, int stage);
    static void raise(const char* eventName);

    std::string userId;
    std::string userKey;
    std::string useridx;
    std::string picture;
    std::string name;
    std::string playerIdPrimary;
    std::string playerIdSecondary;
    std::string email;
    std::string identity;
    int stage = 0;
    int coin = 0;
    int life = 0;
    int lifemax = 0;
    int hint = 0;
    int collection = 0;
    int avatartype = 0;
    std::string weeklyidx;
    int rankversion = 0;
    int score = 0;
    int ratecount = 0;
    std::array<int, 6> buycoin{};
    int totalpayment = 0;
    int onemorecount = 0;
    int offertype = 0;
    int offerseconds = 0;
    int watchseconds = 0;
    int weeklyseconds = 0;
    int lifeseconds = 0;
    engine::RefPtr<UserEpisode> currentEpisode;
    std::vector<engine::RefPtr<UserEpisode>> episodes;
    std::vector<std::unique_ptr<UserStage>> stages;
    std::vector<std::unique_ptr<UserStage>> landmarkStages;
    std::vector<std::unique_ptr<WeeklyRankInfo>> lastRank;

    static UserInfo* s_instance;
};
