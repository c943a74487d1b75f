#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/WireParams.h"
#include "server/Answer.h"
#include "server/Player.h"
#include "server/ServerServices.h"

namespace server {

// One command being run: its parameters, the player of its session (saved after the command),
// and the answer being built.
struct CommandContext {
    static constexpr int kOk = 0;
    static constexpr int kSessionExpired = 100;
    static constexpr int kRefused = 200;
    static constexpr int kBadRequest = 400;
    static constexpr int kServerError = 500;

    ServerServices& services;
    const protocol::WireParams& params;
    std::int64_t now;
    std::optional<Player> player;
    Answer answer;

    Database& db() { return services.db; }
    Player& me() { return *player; }
    std::string text(std::string_view name) const { return params.get(name); }
    // A parameter holding a plain decimal integer (optional leading "-"), or empty.
    std::optional<std::int64_t> number(std::string_view name) const {
        return parseNumber(params.get(name));
    }
    void status(int packetStatus) { answer.set("packet_status", packetStatus); }

    static std::optional<std::int64_t> parseNumber(std::string_view text);
};

}  // namespace server
