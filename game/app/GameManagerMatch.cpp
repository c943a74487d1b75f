// The participants of a match: the player and the opponents the server handed out.

#include <algorithm>

#include <rapidjson/document.h>

#include "app/GameManager.h"
#include "data/UserInfo.h"
#include "net/JsonUtil.h"
#include "text/StringUtil.h"
#include "ui/CommonUtil.h"

// Builds a participant with point 0 and a default for each field the server left out; a missing or
// empty name gets one from CommonUtil.
std::shared_ptr<StageUserInfo> GameManager::getMatchInfo(const rapidjson::Value& object) {
    auto info = std::make_shared<StageUserInfo>();
    info->weeklypoint = JsonUtil::getInt(object, "weeklypoint", 0);
    info->name = JsonUtil::getStr(object, "name", "");
    if (info->name.empty()) {
        info->name = CommonUtil::getUserName();
    }
    // Without a "useridx" the name serves as the id, and the id is what isMyEntry compares.
    info->useridx = JsonUtil::getStr(object, "useridx", info->name);
    info->point = 0;
    info->picture = JsonUtil::getStr(object, "picture", "");
    // Drops the backslashes left by escaped slashes, so a\/b becomes a/b.
    info->picture.erase(std::remove(info->picture.begin(), info->picture.end(), '\\'),
                        info->picture.end());
    // A random avatar is drawn only when there is no picture, and it is merely the default: an
    // "avatartype" from the server overrides it.
    const int randomAvatar = info->picture.empty() ? CommonUtil::getRandom(1, 5, 0) : 0;
    info->avatartype = JsonUtil::getInt(object, "avatartype", randomAvatar);
    // No recorded times means no finds, not 25 at the first second.
    const std::string times = JsonUtil::getStr(object, "timelist", "");
    if (!times.empty()) {
        StringUtil::split(times, info->timelist, ",");
        StageUserInfo::extendTimelist(info->timelist);
    }
    return info;
}

// Rebuilds the list from scratch. Anything but an array leaves the player as the sole participant.
void GameManager::setMatchUserList(const rapidjson::Value& list) {
    matchList.clear();
    if (list.IsArray()) {
        for (const auto& element : list.GetArray()) {
            matchList.push_back(getMatchInfo(element));
        }
    }
    const UserInfo* user = UserInfo::getInstance();
    auto me = std::make_shared<StageUserInfo>();
    me->weeklypoint = user->getScore();
    me->name = user->getName();
    me->useridx = user->getUseridx();
    me->picture = user->getPicture();
    me->avatartype = user->getAvatarType();
    // The player is appended last so that the reversal brings that entry to the front: opponents
    // A, B become A, B, player and then player, B, A.
    matchList.push_back(std::move(me));
    std::reverse(matchList.begin(), matchList.end());
}

void GameManager::userSort() {
    // std::sort is not stable, so opponents with equal points may change places between calls.
    std::sort(matchList.begin(), matchList.end(),
              [](const auto& a, const auto& b) { return onSortPoint(a.get(), b.get()); });
}

bool GameManager::isMyEntry(const StageUserInfo* entry) {
    return entry->useridx == UserInfo::getInstance()->getUseridx();
}

bool GameManager::onSortPoint(const StageUserInfo* a, const StageUserInfo* b) {
    // With 7 against 5 points the 7 comes first. At 7 against 7 the player's entry goes ahead, and
    // two opponents compare as equal.
    if (a->point != b->point) {
        return a->point > b->point;
    }
    // Strict: the player's entry never stands before itself.
    return isMyEntry(a) && !isMyEntry(b);
}
