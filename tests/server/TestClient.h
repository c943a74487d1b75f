#pragma once

#include <httplib.h>
#include <rapidjson/document.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "protocol/WireParams.h"

namespace servertest {

// A client of the game endpoint as the game builds its requests: "cmd", the command's own
// members, then the five members every send appends and the request's id (a resend appends
// them again, with the same id).
class TestClient {
  public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    struct Reply {
        int http = 0;      // 0 when the transfer failed
        std::string body;  // as received
        std::string json;  // deciphered
        rapidjson::Document doc;

        bool isObject() const { return doc.IsObject(); }
        int status() const { return intOf("packet_status", -1); }
        bool has(const char* key) const { return doc.IsObject() && doc.HasMember(key); }
        int intOf(const char* key, int fallback = -9999) const;
        std::string textOf(const char* key) const;
    };

    TestClient(std::unique_ptr<httplib::Client> http, std::string key);

    protocol::WireParams build(const std::string& command, const Fields& fields) const;
    // Appends the trailing members with the current session key and the request's id (a new
    // one on a first send).
    void appendSendMembers(protocol::WireParams& params) const;
    Reply post(const protocol::WireParams& params);
    // Builds, sends and keeps a new "sessionkey" from the answer.
    Reply call(const std::string& command, const Fields& fields = {});
    // Sends the last request again, as the game does after a failure.
    Reply resend();
    // Sends `request` again with the trailing members appended once more; the request keeps
    // them, as the game's request object does.
    Reply resend(protocol::WireParams& request);
    Reply connect(const std::string& deviceId, const Fields& extra = {});
    Reply rawBody(const std::string& body,
                  const std::string& contentType = "application/x-www-form-urlencoded");

    std::string sessionKey;
    // Off: requests travel as a client that knows only the protocol's own members sends them.
    bool withRequestIds = true;
    std::string useridx;
    std::string key;

  private:
    std::unique_ptr<httplib::Client> _http;
    protocol::WireParams _last;
};

}  // namespace servertest
