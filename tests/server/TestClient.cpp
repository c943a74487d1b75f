/*
 * Sends the game's commands to a server under test and hands back the deciphered, parsed answers.
 * Commands from call and connect become a WireParams, get the trailing members from
 * appendSendMembers, and go through post, which enciphers them and passes them to rawBody for the
 * HTTP exchange. State carries over between requests: post remembers the request for resend and
 * takes over the session key that the next request will send. A connect therefore normally comes
 * before other commands.
 */
#include "server/TestClient.h"

#include <atomic>
#include <cstdio>

#include "protocol/WireEnvelope.h"

namespace servertest {

namespace {

// The counter is shared by all clients in the program, so two clients never start with the same
// id. The first is "test-request-00000001"; the buffer holds 13 letters and dashes, up to 10
// digits and the terminator, exactly 24.
std::string freshRequestId() {
    static std::atomic<unsigned> next{1};
    char text[24];
    std::snprintf(text, sizeof text, "test-request-%08u", next++);
    return text;
}

}  // namespace

// A value of another type counts as missing: "5" sent as a string gives the fallback, as does the
// null document left by a failed transfer.
int TestClient::Reply::intOf(const char* k, int fallback) const {
    if (!doc.IsObject() || !doc.HasMember(k) || !doc[k].IsInt()) {
        return fallback;
    }
    return doc[k].GetInt();
}

std::string TestClient::Reply::textOf(const char* k) const {
    if (!doc.IsObject() || !doc.HasMember(k) || !doc[k].IsString()) {
        return "<missing>";
    }
    return doc[k].GetString();
}

TestClient::TestClient(std::unique_ptr<httplib::Client> http, std::string cipherKey)
    : key(std::move(cipherKey)), _http(std::move(http)) {
    _http->set_connection_timeout(10, 0);
    _http->set_read_timeout(30, 0);
}

protocol::WireParams TestClient::build(const std::string& command, const Fields& fields) const {
    protocol::WireParams params;
    params.add("cmd", command);
    for (const auto& [name, value] : fields) {
        params.add(name, value);
    }
    appendSendMembers(params);
    return params;
}

void TestClient::appendSendMembers(protocol::WireParams& params) const {
    // The id is looked up before anything is added, so a request that already carries one keeps it
    // and a resend is recognisable as the same request.
    const std::string id = params.has("requestid") ? params.get("requestid") : freshRequestId();
    params.add("sessionkey", sessionKey);
    params.add("version", "1.0.0");
    params.add("ver", "5");
    params.add("api_version", "5");
    params.add("devicetype", "3");
    if (withRequestIds) {
        params.add("requestid", id);
    }
}

TestClient::Reply TestClient::rawBody(const std::string& body, const std::string& contentType) {
    Reply reply;
    auto res = _http->Post("/api/interface.php", body, contentType);
    if (!res) {
        return reply;
    }
    reply.http = res->status;
    reply.body = res->body;
    reply.json = protocol::WireEnvelope::openAnswerBody(key, res->body);
    reply.doc.Parse(reply.json.c_str());
    // After a parse error the document is made null, so has() and isObject() answer false and
    // status() gives -1.
    if (reply.doc.HasParseError()) {
        reply.doc.SetNull();
    }
    return reply;
}

TestClient::Reply TestClient::post(const protocol::WireParams& params) {
    // Stored before sending, so that resend also works after a transfer that failed.
    _last = params;
    Reply reply = rawBody(protocol::WireEnvelope::requestBody(key, params.toJson()));
    // An answer without a string "sessionkey", including a failed transfer, leaves the current key
    // in place.
    if (reply.has("sessionkey") && reply.doc["sessionkey"].IsString()) {
        sessionKey = reply.doc["sessionkey"].GetString();
    }
    if (reply.has("useridx") && reply.doc["useridx"].IsString()) {
        useridx = reply.doc["useridx"].GetString();
    }
    return reply;
}

TestClient::Reply TestClient::call(const std::string& command, const Fields& fields) {
    return post(build(command, fields));
}

TestClient::Reply TestClient::resend() {
    // The other overload posts this copy, which becomes the new _last. The trailing members
    // therefore pile up: one set on the first send, two after one resend, three after the next.
    protocol::WireParams again = _last;
    return resend(again);
}

TestClient::Reply TestClient::resend(protocol::WireParams& request) {
    appendSendMembers(request);
    return post(request);
}

TestClient::Reply TestClient::connect(const std::string& deviceId, const Fields& extra) {
    protocol::WireParams params;
    params.add("cmd", "mobile/connect");
    params.add("language", "en");
    params.add("country", "DE");
    params.add("deviceid", deviceId);
    params.add("agent", "Linux desktop");
    params.add("adflag", "");
    params.add("playerid", "");
    params.add("userid", "");
    params.add("username", "Me");
    params.add("photourl", "");
    params.add("email", "");
    for (const auto& [name, value] : extra) {
        params.add(name, value);
    }
    appendSendMembers(params);
    return post(params);
}

}  // namespace servertest
