#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "net/NetworkRequest.h"

// Builds every command the game sends, with its parameters in the order the server reads
// them. Values that come from the profile, the host or the game services are read here;
// the rest are handed in. Nothing is sent: the caller queues the request
// (NetworkHandler::sendRequest) or, for the few direct commands, sends it.
class ServerCommand {
  public:
    using Callback = NetworkRequest::Callback;
    using Request = engine::RefPtr<NetworkRequest>;

    static constexpr char MAX_EPISODE[] = "24";

    // --- session and loading --------------------------------------------------------------
    // Direct. Device language, country, id and agent from the host; ids, name, photo and
    // email from the profile.
    static Request connect(Callback callback);
    // Direct. The profile's user id and user key.
    static Request login(Callback callback);
    static Request getUserInfoAll(Callback callback);
    static Request getUserInfo(Callback callback);
    static Request getUserEpisode(int episode, Callback callback);

    // --- stage play -----------------------------------------------------------------------
    static Request postStageStart(int stage, bool landmark, Callback callback);
    static Request getMatchStageInfo(int stage, Callback callback);
    // What an ordinary play books; the texts are the stage state's own formatting.
    struct StageResult {
        int stage = 0;
        int step = 0;
        std::string playIdx;
        int star = 0;
        int bestScore = 0;
        std::string timeList;
        std::string playTime;
    };
    // "weeklyidx" joins only while the profile has a weekly tournament.
    static Request postStageCompleted(const StageResult& result, Callback callback);
    static Request postLandmarkCompleted(int landmark, int step, int findCount, Callback callback);
    // item: 4 for a hint, 10 for the one more chance.
    static Request postStageUseItem(const std::string& playIdx, int item, Callback callback);
    static Request postStageAdsItem(int stage, bool landmark, Callback callback);
    static Request getLeaderBoard(Callback callback);

    // --- travel and landmarks -------------------------------------------------------------
    static Request postTicketing(int ticket, Callback callback);
    static Request postLandmarkReward(int episode, int hintCount, Callback callback);

    // --- economy and gifts ----------------------------------------------------------------
    // One store purchase as the store reported it.
    struct StorePurchase {
        std::string productCode;
        std::string paymentId;
        std::string receipt;
        std::string signature;
        std::string token;
        int offerType = 0;
        bool restore = false;
    };
    // Device id from the host, player id from the game services.
    static Request postBuyProduct(const StorePurchase& purchase, Callback callback);
    static Request postBuyProductWithGems(const std::string& productCode,
                                          const std::string& paymentId, Callback callback);
    // adType: 1 life shop, 2 free gift.
    static Request postAdPlay(int adType, Callback callback);
    static Request postAdReward(int adType, const std::string& adIdx, int amount,
                                Callback callback);
    static Request getDailyStamp(Callback callback);
    static Request postDailyStamp(Callback callback);
    static Request postItemUnlock(Callback callback);
    static Request getAdminGift(const std::string& giftIdx, Callback callback);
    static Request postAdminGift(const std::string& giftIdx, Callback callback);
    static Request getWelcomebackGift(Callback callback);
    static Request postWelcomebackGift(Callback callback);

    // --- account --------------------------------------------------------------------------
    // Direct. The profile's "useridx" and the text entered.
    static Request postNickName(const std::string& nickname, Callback callback);
    // type: the avatar's index, already raised by one for a player signed in nowhere.
    static Request postUpdateAvatar(int type, Callback callback);

  private:
    static Request withProfileChecks(const char* command, Callback callback);
};
