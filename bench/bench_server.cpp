// Commands per second and latency percentiles of the local game server on loopback, with one
// and with eight clients, each client a player of its own on its own connection.
#include <httplib.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "protocol/WireEnvelope.h"
#include "protocol/WireParams.h"
#include "server/GameServer.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr const char* kKey = "bench-cipher-key";

// Server time the bench moves on so lives refill between stage plays.
std::atomic<std::int64_t> g_serverNow{1'800'000'000};

class Player {
  public:
    Player(int port, int id) : _http("127.0.0.1", port), _id(id) {
        _http.set_keep_alive(true);
        _http.set_tcp_nodelay(true);
        protocol::WireParams p;
        p.add("cmd", "mobile/connect");
        p.add("language", "en");
        p.add("country", "DE");
        p.add("deviceid", "bench-device-" + std::to_string(id));
        p.add("agent", "bench");
        p.add("adflag", "");
        p.add("playerid", "");
        p.add("userid", "");
        p.add("username", "Bench" + std::to_string(id));
        p.add("photourl", "");
        p.add("email", "");
        rapidjson::Document doc;
        post(p, doc);
        if (doc.IsObject() && doc.HasMember("sessionkey") && doc["sessionkey"].IsString()) {
            _session = doc["sessionkey"].GetString();
        }
    }

    bool ok() const { return !_session.empty(); }

    // Sends one command; false unless the answer deciphers to an object.
    bool call(const std::string& command,
              const std::vector<std::pair<std::string, std::string>>& fields,
              rapidjson::Document& doc) {
        protocol::WireParams p;
        p.add("cmd", command);
        for (const auto& [name, value] : fields) {
            p.add(name, value);
        }
        return post(p, doc);
    }

  private:
    bool post(protocol::WireParams& p, rapidjson::Document& doc) {
        p.add("sessionkey", _session);
        p.add("version", "1.0.0");
        p.add("ver", "5");
        p.add("api_version", "5");
        p.add("devicetype", "3");
        // As the game sends it: each request under its own id, whose answer the server keeps.
        p.add("requestid", "bench" + std::to_string(_id) + "x" + std::to_string(++_sent));
        auto res =
            _http.Post("/api/interface.php", protocol::WireEnvelope::requestBody(kKey, p.toJson()),
                       "application/x-www-form-urlencoded");
        if (!res || res->status != 200) {
            return false;
        }
        doc.Parse(protocol::WireEnvelope::openAnswerBody(kKey, res->body).c_str());
        return !doc.HasParseError() && doc.IsObject();
    }

    httplib::Client _http;
    int _id = 0;
    std::uint64_t _sent = 0;
    std::string _session;
};

std::string timelist() {
    std::string out;
    for (int k = 0; k < 25; ++k) {
        char item[16];
        std::snprintf(item, sizeof item, "%.2f", 2.0 + 1.5 * k + 2.0 * (k / 5));
        out += (k > 0 ? "," : "") + std::string(item);
    }
    return out;
}

struct Figures {
    std::size_t commands = 0;
    std::size_t failures = 0;
    double seconds = 0;
    std::vector<double> latencies;  // ms
};

double percentile(std::vector<double>& v, double p) {
    if (v.empty()) {
        return 0;
    }
    std::size_t i = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1));
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(i), v.end());
    return v[i];
}

// Each client runs `command` for `seconds`; for stage completions each timed command is
// preceded by an untimed stage start, which the completion needs.
Figures run(int port, const std::string& command, int clients, double seconds, int firstId) {
    std::vector<Figures> per(static_cast<std::size_t>(clients));
    std::vector<std::thread> threads;
    auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    auto started = Clock::now();
    for (int c = 0; c < clients; ++c) {
        threads.emplace_back([&, c] {
            Player player(port, firstId + c);
            Figures& f = per[static_cast<std::size_t>(c)];
            if (!player.ok()) {
                ++f.failures;
                return;
            }
            const std::string times = timelist();
            rapidjson::Document doc;
            while (Clock::now() < deadline) {
                std::vector<std::pair<std::string, std::string>> fields;
                if (command == "stage/postStageCompleted") {
                    g_serverNow += 600;  // lives refill between plays
                    if (!player.call("stage/postStageStart",
                                     {{"episode", "1"}, {"stage", "1"}, {"gametype", "1"}}, doc) ||
                        !doc.HasMember("playidx") || !doc["playidx"].IsString()) {
                        ++f.failures;
                        continue;
                    }
                    g_serverNow += 120;  // the play itself, as long as its find times
                    fields = {{"stage", "1"},      {"episode", "1"},
                              {"step", "5"},       {"playidx", doc["playidx"].GetString()},
                              {"star", "3"},       {"bestscore", "25"},
                              {"timelist", times}, {"playtime", "60"},
                              {"gametype", "1"}};
                }
                if (command == "payment/postBuyProduct") {
                    // A hint for gems, each under its own payment id; refused once the gems
                    // run out, a synced commit all the same.
                    fields = {{"product_code", "5ab635ff5a6f6"},
                              {"payment_id", "bench|" + std::to_string(firstId + c) + "|" +
                                                 std::to_string(f.commands + f.failures)},
                              {"usecoin", "1"}};
                }
                auto t0 = Clock::now();
                bool ok = player.call(command, fields, doc);
                auto t1 = Clock::now();
                if (!ok) {
                    ++f.failures;
                    continue;
                }
                ++f.commands;
                f.latencies.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
                f.seconds += std::chrono::duration<double>(t1 - t0).count();
            }
        });
    }
    for (auto& t : threads) {
        t.join();
    }
    Figures all;
    all.seconds = std::chrono::duration<double>(Clock::now() - started).count();
    for (auto& f : per) {
        all.commands += f.commands;
        all.failures += f.failures;
        all.latencies.insert(all.latencies.end(), f.latencies.begin(), f.latencies.end());
    }
    return all;
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 3.0;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg.rfind("--seconds=", 0) == 0) {
            seconds = std::stod(arg.substr(10));
        }
        // Other flags (e.g. a benchmark filter from ./run bench) do not apply here.
    }
    std::printf("%-28s %-6s %7s %12s %9s %9s %9s %8s\n", "command", "sync", "clients", "commands/s",
                "p50 ms", "p90 ms", "p99 ms", "failed");
    // "grants": as the server runs, only commits that grant items are synced to the disk;
    // "all": every commit is, which shows what syncing costs a command.
    for (bool fullSync : {false, true}) {
        server::ServerConfig config;
        config.cipherKey = kKey;
        config.fullSyncAll = fullSync;
        // A database file with WAL, as the game's data folder holds it.
        char dir[] = "/tmp/gg-bench-XXXXXX";
        if (!mkdtemp(dir)) {
            std::perror("mkdtemp");
            return 1;
        }
        config.databasePath = std::string(dir) + "/server.db";
        config.clock = [] { return g_serverNow.load(); };
        // The bench moves time on by hours; sessions must outlive that.
        config.sessionTtlSeconds = 1 << 30;
        server::GameServer gameServer(config);
        std::string error;
        if (!gameServer.start(&error)) {
            std::fprintf(stderr, "bench_server: cannot start the server: %s\n", error.c_str());
            return 1;
        }
        int nextId = 0;
        for (const char* command :
             {"getUserInfo", "stage/postStageCompleted", "payment/postBuyProduct"}) {
            for (int clients : {1, 8}) {
                Figures f = run(gameServer.port(), command, clients, seconds, nextId);
                nextId += clients;
                std::printf("%-28s %-6s %7d %12.0f %9.2f %9.2f %9.2f %8zu\n", command,
                            fullSync ? "all" : "grants", clients,
                            static_cast<double>(f.commands) / f.seconds,
                            percentile(f.latencies, 0.5), percentile(f.latencies, 0.9),
                            percentile(f.latencies, 0.99), f.failures);
            }
        }
        gameServer.stop();
        std::remove(config.databasePath.c_str());
        std::remove((config.databasePath + "-wal").c_str());
        std::remove((config.databasePath + "-shm").c_str());
        rmdir(dir);
    }
    return 0;
}
