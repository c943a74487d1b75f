#pragma once

#include <functional>
#include <string>

#include <rapidjson/fwd.h>

// The steps the life shop and the free gift share in the rewarded-video exchange: the index
// "postAdPlay" hands out, and the video played with the tune paused.
class AdExchange {
  public:
    // The answer's "adidx" as text (a number is written out); empty when the request failed
    // or the answer has none.
    static std::string readAdIdx(bool ok, const rapidjson::Value& answer);
    // Pauses the tune and plays a rewarded video; `watched` hears whether it earned its reward.
    static void playVideo(std::function<void(bool rewarded)> watched);
};
