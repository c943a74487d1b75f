/*
 * Wraps the host's login calls and turns its report into profile data and an event. login() and
 * logout() return nothing; the outcome arrives through onLoginCallback(), so screens learn of it
 * by listening.
 */
#include "account/LoginUtil.h"

#include <rapidjson/document.h>

#include "app/EventNames.h"
#include "bridge/HostBridge.h"
#include "data/UserInfo.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "net/JsonUtil.h"

LoginUtil* LoginUtil::getInstance() {
    static LoginUtil* instance = new LoginUtil();
    return instance;
}

void LoginUtil::init() {
    initLogin([](bool ok, const std::string& json) { getInstance()->onLoginCallback(ok, json); });
}

void LoginUtil::login(int type) {
    loginCall(type);
}

void LoginUtil::logout() {
    logoutCall();
}

int LoginUtil::getLoginType() {
    return getLoginTypeCall();
}

void LoginUtil::onLoginCallback(bool, const std::string& json) {
    rapidjson::Document doc;
    // The bool argument is not looked at. Text that does not parse, or is not an object, leaves
    // the profile as it was; in an object, a missing field is stored as "" over the old value.
    if (JsonUtil::parse(doc, json) && doc.IsObject()) {
        UserInfo* user = UserInfo::getInstance();
        user->setEmail(JsonUtil::getStr(doc, "email", ""));
        user->setUserId(JsonUtil::getStr(doc, "userid", ""));
        user->setPicture(JsonUtil::getStr(doc, "picture", ""));
        user->setName(JsonUtil::getStr(doc, "name", ""));
        user->setIdentity(JsonUtil::getStr(doc, "identity", ""));
    }
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        EVENT_FACEBOOK_LOGINUPDATE);
}
