// The game's answer path: decipher, parse, and every profile setter over the result.
#include <rapidjson/document.h>

#include <utility>

#include "FuzzSupport.h"
#include "data/UserInfo.h"
#include "net/JsonUtil.h"
#include "net/NetworkRequest.h"
#include "protocol/Cipher.h"

namespace {

constexpr const char* kKey = "QLMVRBNZ";

// Feeds one parsed answer to the profile setters and then to the typed readers. The answer must be
// a JSON object, since GetObject is called on it below.
void applyEverywhere(const rapidjson::Value& answer) {
    UserInfo* user = UserInfo::getInstance();
    user->setUserinfoAll(answer);
    user->setUserInfo(answer);
    const rapidjson::Value* episode = JsonUtil::findMember(answer, "episode");
    if (episode && episode->IsObject()) {
        user->setEpisodeData(*episode);
    }
    using Setter = void (UserInfo::*)(const rapidjson::Value&);
    // Only the first entry spells out the pair type; the other two take it from the list's deduced
    // element type. A member that is missing or not an array skips its setter.
    for (const auto& [name, setter] :
         {std::pair<const char*, Setter>{"stages", &UserInfo::setStageData},
          {"landmarks", &UserInfo::setLandmarkStageData},
          {"lastrank", &UserInfo::setWeeklyRankList}}) {
        const rapidjson::Value* list = JsonUtil::findMember(answer, name);
        if (list && list->IsArray()) {
            (user->*setter)(*list);
        }
    }
    // Each member goes through all five readers whatever its type, so a string is also read as a
    // number and an object as text.
    for (const auto& member : answer.GetObject()) {
        const std::string name(member.name.GetString(), member.name.GetStringLength());
        JsonUtil::getStr(answer, name);
        JsonUtil::getInt(answer, name);
        JsonUtil::getStringToInt(answer, name);
        JsonUtil::getDouble(answer, name);
        JsonUtil::getFloat(answer, name);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Split input = fuzz::split(data, size);
    // Odd first bytes: the body as it arrives, to be deciphered; even: the text behind it.
    const std::string text =
        (input.choice & 1) != 0 ? protocol::Cipher::decode(kKey, input.rest) : input.rest;
    rapidjson::Document answer;
    if (NetworkRequest::parseAnswer(text, answer)) {
        applyEverywhere(answer);
    }
    // The profile is a singleton, so it is dropped here to keep one input's values from reaching
    // the next run.
    UserInfo::destroyInstance();
    return 0;
}
