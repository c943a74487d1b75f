// The server's request path: the envelope, the parameter object and the dispatch of whatever
// command it names, against an in-memory database with a live session.
#include <rapidjson/document.h>

#include <memory>

#include "FuzzSupport.h"
#include "protocol/WireEnvelope.h"
#include "protocol/WireParams.h"
#include "server/CommandDispatcher.h"

namespace {

constexpr const char* kKey = "QLMVRBNZ";

struct World {
    std::unique_ptr<server::CommandDispatcher> dispatcher;
    std::string sessionKey;
    std::size_t runs = 0;

    void adoptSession(const std::string& answer) {
        rapidjson::Document doc;
        doc.Parse<rapidjson::kParseIterativeFlag>(answer.c_str());
        if (doc.IsObject() && doc.HasMember("sessionkey") && doc["sessionkey"].IsString()) {
            sessionKey = doc["sessionkey"].GetString();
        }
    }

    // A fresh database now and then keeps runs from slowing down as it grows.
    void reset() {
        server::ServerConfig config;
        config.cipherKey = kKey;
        config.seed = 7;
        config.clock = [this] { return 1'800'000'000 + static_cast<std::int64_t>(runs); };
        dispatcher = std::make_unique<server::CommandDispatcher>(config);
        protocol::WireParams connect;
        connect.add("cmd", "mobile/connect");
        connect.add("deviceid", "fuzz-device");
        adoptSession(dispatcher->execute(connect));
    }
};

World& world() {
    static World w;
    if (!w.dispatcher || w.runs % 5000 == 0) {
        w.reset();
    }
    return w;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World& w = world();
    ++w.runs;
    const fuzz::Split input = fuzz::split(data, size);
    std::optional<protocol::WireParams> params;
    if ((input.choice & 1) != 0) {
        // A whole request body as it arrives.
        if (std::optional<std::string> json =
                protocol::WireEnvelope::openRequestBody(kKey, input.rest)) {
            params = protocol::WireParams::parse(*json);
        }
    } else {
        // The parameter text, sent within the live session.
        params = protocol::WireParams::parse(input.rest);
        if (params && (input.choice & 2) != 0) {
            params->add("sessionkey", w.sessionKey);
        }
    }
    if (params) {
        w.adoptSession(w.dispatcher->execute(*params));
    }
    return 0;
}
