/*
 * Turns game actions into requests: a builder creates a NetworkRequest for one command name and
 * appends its parameters as text, without range checks. Members travel in the order they are
 * added, after the cmd member set at creation. Profile and host values are read while building, so
 * a request waiting in the queue keeps them even if the profile changes; the session key is read
 * later, by NetworkRequest::send. The callback moves into the request, and an empty one is
 * accepted.
 */
#include "net/ServerCommand.h"

#include "account/GameCenterUtil.h"
#include "app/GameConfig.h"
#include "bridge/HostBridge.h"
#include "data/UserInfo.h"
#include "text/StringUtil.h"

namespace {

using Request = ServerCommand::Request;

std::string num(int n) {
    return StringUtil::getItoS(n);
}

// The profile's episode at the moment of building, which need not be the one a given stage belongs
// to.
std::string currentEpisode() {
    return num(UserInfo::getInstance()->getCurrentEpisode());
}

std::string gameType(bool landmark) {
    return landmark ? "2" : "1";
}

}  // namespace

// Shared by getUserInfoAll and getUserInfo, which differ only in the command name.
Request ServerCommand::withProfileChecks(const char* command, Callback callback) {
    Request r = NetworkRequest::create(command, std::move(callback));
    r->addParams("maxepisode", MAX_EPISODE);
    r->addParams("checkdaily", "1");
    r->addParams("checkoffer", "1");
    return r;
}

// NetworkRequest::opensSession matches this command text; changing it here alone would put
// failures on the ordinary path, without the immediate resend. The player id comes from the
// profile, unlike in postBuyProduct.
Request ServerCommand::connect(Callback callback) {
    UserInfo* user = UserInfo::getInstance();
    Request r = NetworkRequest::create("mobile/connect", std::move(callback));
    r->addParams("language", getLocalLanguage());
    r->addParams("country", getCountry());
    r->addParams("deviceid", getUniqueIdentifier());
    r->addParams("agent", getUserAgent());
    r->addParams("adflag", "");
    r->addParams("playerid", user->getPlayerId());
    r->addParams("userid", user->getUserId());
    r->addParams("username", user->getUserName());
    r->addParams("photourl", user->getPicture());
    r->addParams("email", user->getEmail());
    // Not one of the protocol's members: without it the server opens no social account.
    r->addParams("identity", user->getIdentity());
    return r;
}

// This name is matched by opensSession too. The profile must already hold the user id and key when
// this is called.
Request ServerCommand::login(Callback callback) {
    UserInfo* user = UserInfo::getInstance();
    Request r = NetworkRequest::create("login", std::move(callback));
    r->addParams("userid", user->getUserId());
    r->addParams("userkey", user->getUserKey());
    return r;
}

Request ServerCommand::getUserInfoAll(Callback callback) {
    return withProfileChecks("getUserInfoAll", std::move(callback));
}

Request ServerCommand::getUserInfo(Callback callback) {
    return withProfileChecks("getUserInfo", std::move(callback));
}

// Sends the same three checks as withProfileChecks but with episode ahead of them; calling that
// helper and adding episode afterwards would change the order on the wire.
Request ServerCommand::getUserEpisode(int episode, Callback callback) {
    Request r = NetworkRequest::create("getUserEpisode", std::move(callback));
    r->addParams("episode", num(episode));
    r->addParams("maxepisode", MAX_EPISODE);
    r->addParams("checkdaily", "1");
    r->addParams("checkoffer", "1");
    return r;
}

// The episode is worked out from the stage and the landmark flag, not read from the profile as in
// getMatchStageInfo or postStageCompleted.
Request ServerCommand::postStageStart(int stage, bool landmark, Callback callback) {
    Request r = NetworkRequest::create("stage/postStageStart", std::move(callback));
    r->addParams("episode", num(GameConfig::getStageToEpisode(stage, landmark)));
    r->addParams("stage", num(stage));
    r->addParams("gametype", gameType(landmark));
    return r;
}

// gametype is fixed at "1", the value gameType gives for a stage that is not a landmark.
Request ServerCommand::getMatchStageInfo(int stage, Callback callback) {
    Request r = NetworkRequest::create("stage/getMatchStageInfo", std::move(callback));
    r->addParams("stage", num(stage));
    r->addParams("episode", currentEpisode());
    r->addParams("gametype", "1");
    return r;
}

Request ServerCommand::postStageCompleted(const StageResult& result, Callback callback) {
    Request r = NetworkRequest::create("stage/postStageCompleted", std::move(callback));
    r->addParams("stage", num(result.stage));
    r->addParams("episode", currentEpisode());
    r->addParams("step", num(result.step));
    r->addParams("playidx", result.playIdx);
    r->addParams("star", num(result.star));
    r->addParams("bestscore", num(result.bestScore));
    r->addParams("timelist", result.timeList);
    r->addParams("playtime", result.playTime);
    r->addParams("gametype", "1");
    const std::string& weekly = UserInfo::getInstance()->getWeeklyIdx();
    // An empty index leaves the member out altogether; getLeaderBoard sends a substitute in the
    // same case.
    if (!weekly.empty()) {
        r->addParams("weeklyidx", weekly);
    }
    return r;
}

// Uses the command of postStageCompleted, told apart by gametype "2". The landmark number travels
// as stage, the find count as bestscore, and star is constant: 12 finds in 40 steps send step 40,
// star 3, bestscore 12.
Request ServerCommand::postLandmarkCompleted(int landmark, int step, int findCount,
                                             Callback callback) {
    Request r = NetworkRequest::create("stage/postStageCompleted", std::move(callback));
    r->addParams("stage", num(landmark));
    r->addParams("episode", currentEpisode());
    r->addParams("step", num(step));
    r->addParams("star", "3");
    r->addParams("bestscore", num(findCount));
    r->addParams("gametype", "2");
    return r;
}

Request ServerCommand::postStageUseItem(const std::string& playIdx, int item, Callback callback) {
    Request r = NetworkRequest::create("stage/postStageUseItem", std::move(callback));
    r->addParams("playidx", playIdx);
    r->addParams("item", num(item));
    return r;
}

// Takes no item argument: "10" is the number postStageUseItem also uses for the one more chance.
Request ServerCommand::postStageAdsItem(int stage, bool landmark, Callback callback) {
    Request r = NetworkRequest::create("stage/postStageAdsItem", std::move(callback));
    r->addParams("stage", num(stage));
    r->addParams("episode", currentEpisode());
    r->addParams("gametype", gameType(landmark));
    r->addParams("item", "10");
    return r;
}

Request ServerCommand::getLeaderBoard(Callback callback) {
    const std::string& weekly = UserInfo::getInstance()->getWeeklyIdx();
    Request r = NetworkRequest::create("weekly/getLeaderBoard", std::move(callback));
    // With no weekly index in the profile "2" goes out instead, so this member is never missing or
    // empty; an index of "7" is sent as it is.
    r->addParams("weeklyidx", weekly.empty() ? "2" : weekly);
    return r;
}

Request ServerCommand::postTicketing(int ticket, Callback callback) {
    Request r = NetworkRequest::create("episode/postTicketing", std::move(callback));
    r->addParams("episode", currentEpisode());
    r->addParams("ticket", num(ticket));
    return r;
}

// The episode comes from the caller, so it may differ from the profile's current one, which
// postTicketing sends.
Request ServerCommand::postLandmarkReward(int episode, int hintCount, Callback callback) {
    Request r = NetworkRequest::create("postLandmarkReward", std::move(callback));
    r->addParams("episode", num(episode));
    r->addParams("hintcount", num(hintCount));
    return r;
}

// Shares its command with postBuyProductWithGems; usecoin is "0" here and "1" there. Two fields
// change name on the way: signature goes out as receiptCipheredPayload and token as
// signed_request.
Request ServerCommand::postBuyProduct(const StorePurchase& p, Callback callback) {
    Request r = NetworkRequest::create("payment/postBuyProduct", std::move(callback));
    r->addParams("deviceid", getUniqueIdentifier());
    r->addParams("playerid", GameCenterUtil::getInstance()->getPlayerId());
    r->addParams("product_code", p.productCode);
    r->addParams("payment_id", p.paymentId);
    r->addParams("receipt", p.receipt);
    r->addParams("receiptCipheredPayload", p.signature);
    r->addParams("usecoin", "0");
    r->addParams("signed_request", p.token);
    r->addParams("offertype", num(p.offerType));
    r->addParams("restore", p.restore ? "1" : "0");
    return r;
}

// Product code and payment id are the only purchase details sent; there is no receipt, device id
// or player id.
Request ServerCommand::postBuyProductWithGems(const std::string& productCode,
                                              const std::string& paymentId, Callback callback) {
    Request r = NetworkRequest::create("payment/postBuyProduct", std::move(callback));
    r->addParams("product_code", productCode);
    r->addParams("payment_id", paymentId);
    r->addParams("usecoin", "1");
    return r;
}

Request ServerCommand::postAdPlay(int adType, Callback callback) {
    Request r = NetworkRequest::create("postAdPlay", std::move(callback));
    r->addParams("adtype", num(adType));
    return r;
}

Request ServerCommand::postAdReward(int adType, const std::string& adIdx, int amount,
                                    Callback callback) {
    Request r = NetworkRequest::create("postAdReward", std::move(callback));
    r->addParams("adtype", num(adType));
    r->addParams("adidx", adIdx);
    r->addParams("amount", num(amount));
    return r;
}

Request ServerCommand::getDailyStamp(Callback callback) {
    Request r = NetworkRequest::create("getDailyStamp", std::move(callback));
    r->addParams("ver", "1");
    return r;
}

Request ServerCommand::postDailyStamp(Callback callback) {
    Request r = NetworkRequest::create("postDailyStamp", std::move(callback));
    r->addParams("ver", "1");
    return r;
}

// No parameters of its own: the request holds only cmd until send appends the standard members.
Request ServerCommand::postItemUnlock(Callback callback) {
    return NetworkRequest::create("postItemUnlock", std::move(callback));
}

Request ServerCommand::getAdminGift(const std::string& giftIdx, Callback callback) {
    Request r = NetworkRequest::create("getAdminGift", std::move(callback));
    r->addParams("giftidx", giftIdx);
    return r;
}

// Carries the same gift index as getAdminGift; only the command name tells the two apart.
Request ServerCommand::postAdminGift(const std::string& giftIdx, Callback callback) {
    Request r = NetworkRequest::create("postAdminGift", std::move(callback));
    r->addParams("giftidx", giftIdx);
    return r;
}

Request ServerCommand::getWelcomebackGift(Callback callback) {
    return NetworkRequest::create("getWelcomebackGift", std::move(callback));
}

Request ServerCommand::postWelcomebackGift(Callback callback) {
    return NetworkRequest::create("postWelcomebackGift", std::move(callback));
}

// Sends useridx, a different profile field from the userid that connect and login send.
Request ServerCommand::postNickName(const std::string& nickname, Callback callback) {
    Request r = NetworkRequest::create("postNickName", std::move(callback));
    r->addParams("useridx", UserInfo::getInstance()->getUseridx());
    r->addParams("nickname", nickname);
    return r;
}

// The type goes out as given; the raise by one belongs to the caller, and adding it here would
// count it twice.
Request ServerCommand::postUpdateAvatar(int type, Callback callback) {
    Request r = NetworkRequest::create("postUpdateAvatar", std::move(callback));
    r->addParams("type", num(type));
    return r;
}
