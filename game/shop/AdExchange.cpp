/*
 * Reads the ad index out of a server answer and starts a rewarded video whose outcome AdsUtil
 * reports to the caller.
 */
#include "shop/AdExchange.h"

#include <rapidjson/document.h>

#include "app/SoundManager.h"
#include "net/JsonUtil.h"
#include "shop/AdsUtil.h"

std::string AdExchange::readAdIdx(bool ok, const rapidjson::Value& answer) {
    const rapidjson::Value* idx = ok ? JsonUtil::findMember(answer, "adidx") : nullptr;
    if (!idx) {
        return "";
    }
    // Callers deal with text only: a numeric 42 becomes "42".
    return idx->IsString() ? idx->GetString() : std::to_string(JsonUtil::getInt(answer, "adidx"));
}

void AdExchange::playVideo(std::function<void(bool rewarded)> watched) {
    SoundManager::getInstance()->pauseBgm();
    AdsUtil::getInstance()->showVideo(AdsUtil::REWARDED_VIDEO, std::move(watched));
}
