/*
 * Builds episode records from server JSON. create makes a reference-counted record and fills it
 * through setData, which can also refill an existing record in place.
 */
#include "data/UserEpisode.h"

#include <algorithm>

#include "net/JsonUtil.h"

engine::RefPtr<UserEpisode> UserEpisode::create(const rapidjson::Value& data) {
    auto record = engine::makeRef<UserEpisode>();
    record->setData(data);
    return record;
}

void UserEpisode::setData(const rapidjson::Value& data) {
    // Zero or a negative number becomes 1, so 0 stays free to mean no episode.
    episode = std::max(1, JsonUtil::getInt(data, "episode", 1));
    status = JsonUtil::getInt(data, "status", 1);
    starcount = JsonUtil::getInt(data, "starcount", 0);
    totaltimes = JsonUtil::getInt(data, "totaltimes", 0);
    rewardhint = JsonUtil::getInt(data, "rewardhint", 0);
    collectioncount = JsonUtil::getInt(data, "collectioncount", 0);
    arrive = JsonUtil::getStr(data, "arrive", "");
    departure = JsonUtil::getStr(data, "departure", "");
}
