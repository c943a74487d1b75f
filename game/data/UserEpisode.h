#pragma once

#include <string>

#include <rapidjson/document.h>

#include "engine/base/Ref.h"

// The player's record of one episode (city), as the server reports it.
class UserEpisode : public engine::Ref {
  public:
    static engine::RefPtr<UserEpisode> create(const rapidjson::Value& data);
    // Overwrites every field from a server object; missing keys give the defaults.
    void setData(const rapidjson::Value& data);

    int getEpisode() const { return episode; }
    int getStatus() const { return status; }
    void setStatus(int value) { status = value; }
    int getStarCount() const { return starcount; }
    int getTotalTimes() const { return totaltimes; }
    int getRewardHint() const { return rewardhint; }
    void setRewardHint(int hints) { rewardhint = hints; }
    int getCollectionCount() const { return collectioncount; }
    const std::string& getArrive() const { return arrive; }
    const std::string& getDeparture() const { return departure; }

    UserEpisode() = default;

  private:
    int episode = 1;
    int status = 1;
    int starcount = 0;
    int totaltimes = 0;
    int rewardhint = 0;
    int collectioncount = 0;
    std::string arrive;
    std::string departure;
};
