#include "MapPopups.h"

#include <map>

#include "StagePlay.h"
#include "account/ChangeNickName.h"
#include "account/ChangeProfile.h"
#include "account/RatePopup.h"
#include "app/GameManager.h"
#include "shop/DailyStamp.h"
#include "shop/ItemGift.h"
#include "shop/ItemUnlock.h"
#include "shop/OfferPopup.h"
#include "shop/SeasonOffer.h"
#include "travel/AllLandMark.h"

namespace stageplay {

namespace {

// The button a player goes on with, by popup: the claim where there is a reward to take,
// else the close button, so that nothing is bought or changed.
const std::map<std::string, int>& buttonTags() {
    static const std::map<std::string, int> tags = {
        {"ItemGift", ItemGift::TAG_RECEIVE},         {"DailyStamp", DailyStamp::TAG_RECEIVE},
        {"OfferPopup", OfferPopup::TAG_CLOSE},       {"BlackFridayOffer", SeasonOffer::TAG_CLOSE},
        {"XmasOffer", SeasonOffer::TAG_CLOSE},       {"ValentineOffer", SeasonOffer::TAG_CLOSE},
        {"ItemUnlock", ItemUnlock::TAG_ACCEPT},      {"ChangeNickName", ChangeNickName::TAG_CLOSE},
        {"ChangeProfile", ChangeProfile::TAG_CLOSE}, {"RatePopup", RatePopup::TAG_CLOSE},
        {"AllLandMark", AllLandMark::TAG_GO_BUTTON},
    };
    return tags;
}

const rapidjson::Value* buttonIn(const rapidjson::Value& node, int tag) {
    for (const auto& child : node["children"].GetArray()) {
        const std::string cls = child["class"].GetString();
        if (child["tag"].GetInt() == tag && cls.find("Button") != std::string::npos) {
            return &child;
        }
        if (const rapidjson::Value* found = buttonIn(child, tag)) {
            return found;
        }
    }
    return nullptr;
}

// Its own button when the popup has one known, else the back key.
void closePopup(SteeredRun& run, const rapidjson::Value& shown) {
    const auto tag = buttonTags().find(shown["class"].GetString());
    const rapidjson::Value* button =
        tag == buttonTags().end() ? nullptr : buttonIn(shown, tag->second);
    if (!button) {
        run.send("key back");
        return;
    }
    tapNode(run, *button);
}

// Closes the front popup until none is left or one of class `stopAt` is up. A popup is
// touched once it has settled, and again only when it is still up a while later (its button
// may have waited for the server), so that a claim is never sent twice.
rapidjson::Document walkPopups(SteeredRun& run, const std::string& stopAt, PopupTally* tally) {
    rapidjson::Document map;
    int shown = -1;
    int polls = 0;
    for (int attempt = 0; attempt < 40; ++attempt) {
        map = parse(run.dump());
        if (!map.IsObject() || (!stopAt.empty() && popup(map, stopAt))) {
            break;
        }
        const rapidjson::Value* front = frontPopup(map);
        if (!front) {
            break;
        }
        const int tag = (*front)["tag"].GetInt();
        if (tag != shown) {
            // It may still be sliding in.
            shown = tag;
            polls = 0;
            if (tally) {
                ++(*tally)[(*front)["class"].GetString()];
            }
            run.send("wait 0.6");
            continue;
        }
        if (polls++ % 5 == 0) {
            closePopup(run, *front);
        }
        run.send("wait 1");
    }
    return map;
}

}  // namespace

void tapNode(SteeredRun& run, const rapidjson::Value& node) {
    const auto& b = node["bounds"].GetArray();
    run.send("tap " + std::to_string(b[0].GetDouble()) + " " + std::to_string(b[1].GetDouble()));
}

const rapidjson::Value* popup(const rapidjson::Document& dump, const std::string& cls) {
    const std::vector<const rapidjson::Value*> found = findClass(dump["scene"], cls);
    return found.empty() ? nullptr : found.front();
}

const rapidjson::Value* frontPopup(const rapidjson::Document& dump) {
    const rapidjson::Value* front = nullptr;
    for (const auto& child : dump["scene"]["children"].GetArray()) {
        const int tag = child["tag"].GetInt();
        if (tag >= GameManager::FIRST_POPUP_TAG && tag <= GameManager::LAST_POPUP_TAG &&
            (!front || child["z"].GetInt() >= (*front)["z"].GetInt())) {
            front = &child;
        }
    }
    return front;
}

rapidjson::Document closeUntil(SteeredRun& run, const std::string& cls, PopupTally* tally) {
    return walkPopups(run, cls, tally);
}

rapidjson::Document clearMapPopups(SteeredRun& run, PopupTally* tally) {
    return walkPopups(run, {}, tally);
}

rapidjson::Document reachMap(SteeredRun& run, int seconds) {
    run.send("wait-until scene 2 20");
    run.send("tap-text Play");
    run.send("wait-until scene 3 " + std::to_string(seconds));
    run.send("wait 2");
    return clearMapPopups(run);
}

}  // namespace stageplay
