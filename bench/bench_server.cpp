// Commands per second and latency percentiles of the game server on loopback, with 1, 8 and
// 32 clients, each client a player of its own on its own connection: one instance on SQLite,
// each figure beside the one the server had before its connection pool, then 1, 2 and 4
// instances sharing one PostgreSQL database.
#include <httplib.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "protocol/WireEnvelope.h"
#include "protocol/WireParams.h"
#include "server/GameServer.h"

namespace {

using Clock = std::chrono::steady_clock;
// Used on both sides: benchConfig hands it to the server, and Player seals requests and opens
// answers with it. The two must agree or no answer can be read.
constexpr const char* kKey = "bench-cipher-key";

// Server time the bench moves on so lives refill between stage plays.
std::atomic<std::int64_t> g_serverNow{1'800'000'000};

// One client with its own connection and session. The constructor connects and stores the session
// key that post adds to every later command, so ok() has to be checked before call() is used.
class Player {
  public:
    // The connect request goes through post like any other command, so it carries the session key
    // while that is still empty. The device id comes from id, which is why callers must hand out a
    // new id for each player.
    Player(int port, int id) : _http("127.0.0.1", port), _id(id) {
        // The connection is reused, so later commands do not pay for a new TCP handshake, and
        // small writes go out without waiting to be merged.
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
        // IsObject comes first because HasMember may only be asked of an object. If the request
        // failed, the document is still null and the session stays empty.
        if (doc.IsObject() && doc.HasMember("sessionkey") && doc["sessionkey"].IsString()) {
            _session = doc["sessionkey"].GetString();
        }
    }

    // Reports only whether connecting gave a session key; later failed commands do not change it.
    bool ok() const { return !_session.empty(); }

    // Sends one command; false unless the answer deciphers to an object.
    bool call(const std::string& command,
              const std::vector<std::pair<std::string, std::string>>& fields,
              rapidjson::Document& doc) {
        // Built anew for each command, because post appends the common fields to the object it is
        // given.
        protocol::WireParams p;
        p.add("cmd", command);
        for (const auto& [name, value] : fields) {
            p.add(name, value);
        }
        return post(p, doc);
    }

  private:
    // Completes p with the fields common to all commands, seals it, sends it and parses the opened
    // answer into doc. True means that an object came back, not that the server granted what was
    // asked.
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
        // The result is empty when the transport itself failed, so it is tested before its status
        // is read.
        if (!res || res->status != 200) {
            return false;
        }
        // Parsing replaces what doc held, so strings obtained from an earlier answer must be
        // copied before the same document is used again.
        doc.Parse(protocol::WireEnvelope::openAnswerBody(kKey, res->body).c_str());
        return !doc.HasParseError() && doc.IsObject();
    }

    httplib::Client _http;
    int _id = 0;
    // Incremented before use, and connecting takes the first number: player 3 sends bench3x1 to
    // connect and bench3x2 as its first command.
    std::uint64_t _sent = 0;
    std::string _session;
};

// Builds 25 rising find times in five groups: 1.5 apart within a group and 3.5 apart between
// groups. It starts 2.00, 3.50, 5.00, 6.50, 8.00, 11.50 and ends at 46.00, below the playtime of
// 60 that is sent with it.
std::string timelist() {
    std::string out;
    for (int k = 0; k < 25; ++k) {
        char item[16];
        std::snprintf(item, sizeof item, "%.2f", 2.0 + 1.5 * k + 2.0 * (k / 5));
        out += (k > 0 ? "," : "") + std::string(item);
    }
    return out;
}

// Serves both as one client's tally and as the total of a run. In a total, seconds is the elapsed
// time of the whole run rather than a sum over clients.
struct Figures {
    std::size_t commands = 0;
    std::size_t failures = 0;
    double seconds = 0;
    std::vector<double> latencies;  // ms
};

// Selects the value without a full sort, and reorders v in doing so. The index is rounded down:
// for 10 values and p = 0.9 it is 8, the ninth smallest. An empty list gives 0.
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
Figures run(const std::vector<int>& ports, const std::string& command, int clients, double seconds,
            int firstId) {
    // Sized before any thread starts, so the slots never move. Each thread writes only to its own
    // slot and the totals are read after the joins, so no lock is needed.
    std::vector<Figures> per(static_cast<std::size_t>(clients));
    std::vector<std::thread> threads;
    // One deadline for all clients, fixed before they connect, so connecting uses up part of the
    // run. It is tested only between rounds, and a command already under way is allowed to finish.
    auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    auto started = Clock::now();
    for (int c = 0; c < clients; ++c) {
        threads.emplace_back([&, c] {
            // Clients are dealt to the instances in turn: with four ports, 32 clients make eight
            // per instance. The id continues from firstId, so clients of one run never share a
            // player.
            Player player(ports[static_cast<std::size_t>(c) % ports.size()], firstId + c);
            Figures& f = per[static_cast<std::size_t>(c)];
            // A client without a session counts as one failure and ends, while the others carry
            // on.
            if (!player.ok()) {
                ++f.failures;
                return;
            }
            const std::string times = timelist();
            rapidjson::Document doc;
            while (Clock::now() < deadline) {
                std::vector<std::pair<std::string, std::string>> fields;
                if (command == "stage/postStageCompleted") {
                    // All clients move the same clock, so with many of them it runs ahead much
                    // faster than one player would need. It is atomic because several threads add
                    // to it at once.
                    g_serverNow += 600;  // lives refill between plays
                    // The order of the tests matters: only after call has succeeded is doc known
                    // to be an object that HasMember can look into.
                    if (!player.call("stage/postStageStart",
                                     {{"episode", "1"}, {"stage", "1"}, {"gametype", "1"}}, doc) ||
                        !doc.HasMember("playidx") || !doc["playidx"].IsString()) {
                        ++f.failures;
                        continue;
                    }
                    g_serverNow += 120;  // the play itself, as long as its find times
                    // The pairs hold std::string, so the play id is copied here. The timed call
                    // below parses its answer into the same doc, which would otherwise pull the id
                    // away.
                    fields = {{"stage", "1"},      {"episode", "1"},
                              {"step", "5"},       {"playidx", doc["playidx"].GetString()},
                              {"star", "3"},       {"bestscore", "25"},
                              {"timelist", times}, {"playtime", "60"},
                              {"gametype", "1"}};
                }
                // Each round of this command raises either commands or failures by one, so their
                // sum numbers the payments without gaps or repeats: bench|5|0, then bench|5|1.
                if (command == "payment/postBuyProduct") {
                    // A hint for gems, each under its own payment id; refused once the gems
                    // run out, a synced commit all the same.
                    fields = {{"product_code", "5ab635ff5a6f6"},
                              {"payment_id", "bench|" + std::to_string(firstId + c) + "|" +
                                                 std::to_string(f.commands + f.failures)},
                              {"usecoin", "1"}};
                }
                // Only this call is timed. The stage start above is absent from the latencies but
                // still takes up run time, so it lowers the commands per second of stage
                // completions.
                auto t0 = Clock::now();
                bool ok = player.call(command, fields, doc);
                auto t1 = Clock::now();
                // A failed command leaves no latency behind, so the percentiles describe answered
                // commands only.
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
    // Measured after the last join, so it covers connecting and the commands that ran past the
    // deadline.
    all.seconds = std::chrono::duration<double>(Clock::now() - started).count();
    // Latencies are pooled before any percentile is taken. Averaging the clients' own percentiles
    // would give a different figure.
    for (auto& f : per) {
        all.commands += f.commands;
        all.failures += f.failures;
        all.latencies.insert(all.latencies.end(), f.latencies.begin(), f.latencies.end());
    }
    return all;
}

// The figures of the server before its pool of connections (commit 817865b, release build,
// this bench, 3 s per line, one run on the shared development machine just before a run of
// this one), shown beside today's.
struct Landed {
    // Compared by content in landedFor, where the other side is a std::string; the text has to
    // match the name in kCommands exactly.
    const char* command;
    bool fullSync;
    int clients;
    double perSecond, p50, p90, p99;
};
// One row for each combination of three commands, two sync modes and three client counts, 18 in
// all. A new command or client count without a row here simply prints without an earlier figure.
constexpr Landed kLanded[] = {
    {"getUserInfo", false, 1, 1358, 0.38, 0.83, 7.15},
    {"getUserInfo", false, 8, 1864, 2.68, 9.21, 25.88},
    {"getUserInfo", false, 32, 1751, 8.11, 48.27, 80.68},
    {"stage/postStageCompleted", false, 1, 455, 0.54, 1.23, 14.90},
    {"stage/postStageCompleted", false, 8, 523, 5.01, 19.51, 37.75},
    {"stage/postStageCompleted", false, 32, 528, 13.16, 78.05, 121.89},
    {"payment/postBuyProduct", false, 1, 210, 4.00, 8.04, 12.12},
    {"payment/postBuyProduct", false, 8, 205, 35.87, 52.20, 111.85},
    {"payment/postBuyProduct", false, 32, 210, 67.77, 359.34, 600.54},
    {"getUserInfo", true, 1, 226, 3.97, 8.04, 15.77},
    {"getUserInfo", true, 8, 265, 28.57, 38.36, 59.50},
    {"getUserInfo", true, 32, 194, 71.66, 455.64, 626.71},
    {"stage/postStageCompleted", true, 1, 80, 7.86, 8.09, 15.95},
    {"stage/postStageCompleted", true, 8, 95, 40.91, 56.00, 92.01},
    {"stage/postStageCompleted", true, 32, 87, 79.81, 479.22, 611.08},
    {"payment/postBuyProduct", true, 1, 196, 4.02, 8.08, 12.13},
    {"payment/postBuyProduct", true, 8, 172, 32.20, 48.29, 303.70},
    {"payment/postBuyProduct", true, 32, 209, 70.48, 352.01, 468.11},
};

// Returns a pointer into the constant table, valid for the whole program, or null if no row
// matches; printFigures then leaves out the right-hand columns.
const Landed* landedFor(const std::string& command, bool fullSync, int clients) {
    for (const Landed& l : kLanded) {
        if (command == l.command && fullSync == l.fullSync && clients == l.clients) {
            return &l;
        }
    }
    return nullptr;
}

// Used by both tables. benchPostgres counts to three by hand and keeps its SQLite figures by the
// same index, so those bounds must change together with this list.
constexpr const char* kCommands[] = {"getUserInfo", "stage/postStageCompleted",
                                     "payment/postBuyProduct"};

// What a run of the SQLite table covers; narrowed by flags for profiling one load.
struct Selection {
    std::string command;  // empty: every command
    int clients = 0;      // 0: 1, 8 and 32
    bool fullSyncOnly = false;
    // Each of the two flags drops the other mode. If both are set, benchSqlite skips both rounds
    // and prints only its header.
    bool grantsOnly = false;
    // An unset field matches everything. The bench asks only about 1, 8 and 32 clients, so a
    // filter of 4 selects no line at all.
    bool wants(const std::string& name, int n) const {
        return (command.empty() || command == name) && (clients == 0 || clients == n);
    }
};

// mkdtemp writes the generated name over the X characters, so the template must be a writable
// array. The caller has to empty and remove the directory; failure ends the program.
std::string makeTempDir() {
    char dir[] = "/tmp/gg-bench-XXXXXX";
    if (mkdtemp(dir) == nullptr) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    return dir;
}

// The same databasePath field takes either the SQLite file or the address of the PostgreSQL
// server. Each stage play moves the clock by 720 seconds, against a session lifetime of 2^30
// seconds, about 34 years.
server::ServerConfig benchConfig(const std::string& database, bool fullSync) {
    server::ServerConfig config;
    config.cipherKey = kKey;
    config.fullSyncAll = fullSync;
    config.databasePath = database;
    // The server reads the bench's clock rather than the system's, so the client threads can move
    // its time on while it runs.
    config.clock = [] { return g_serverNow.load(); };
    // The bench moves time on by hours; sessions must outlive that.
    config.sessionTtlSeconds = 1 << 30;
    return config;
}

// Takes f by non-const reference because percentile reorders the latencies. That reordering does
// not disturb the other columns, as each percentile depends on the values and not on their order.
void printFigures(const char* command, const char* sync, int clients, Figures& f,
                  const Landed* landed) {
    std::printf("%-26s %-6s %7d %10.0f %7.2f %7.2f %7.2f %6zu", command, sync, clients,
                static_cast<double>(f.commands) / f.seconds, percentile(f.latencies, 0.5),
                percentile(f.latencies, 0.9), percentile(f.latencies, 0.99), f.failures);
    if (landed != nullptr) {
        std::printf("   | %10.0f %7.2f %7.2f %7.2f", landed->perSecond, landed->p50, landed->p90,
                    landed->p99);
    }
    std::printf("\n");
}

// One instance on a SQLite file with WAL, as the game's data folder holds it.
bool benchSqlite(double seconds, int& nextId, const Selection& only) {
    std::printf("SQLite, one instance%52s| before the pool (817865b)\n", "");
    std::printf("%-26s %-6s %7s %10s %7s %7s %7s %6s   | %10s %7s %7s %7s\n", "command", "sync",
                "clients", "commands/s", "p50 ms", "p90 ms", "p99 ms", "failed", "commands/s",
                "p50 ms", "p90 ms", "p99 ms");
    // "grants": as the server runs, only commits that grant items are synced to the disk;
    // "all": every commit is, which shows what syncing costs a command.
    for (bool fullSync : {false, true}) {
        if ((fullSync && only.grantsOnly) || (!fullSync && only.fullSyncOnly)) {
            continue;
        }
        // Each sync mode starts with an empty database, so the second does not inherit the rows of
        // the first. Within one mode all runs share the file, which grows as they go.
        const std::string dir = makeTempDir();
        const std::string path = dir + "/server.db";
        server::GameServer gameServer(benchConfig(path, fullSync));
        std::string error;
        if (!gameServer.start(&error)) {
            std::fprintf(stderr, "bench_server: cannot start the server: %s\n", error.c_str());
            return false;
        }
        for (const char* command : kCommands) {
            for (int clients : {1, 8, 32}) {
                if (!only.wants(command, clients)) {
                    continue;
                }
                Figures f = run({gameServer.port()}, command, clients, seconds, nextId);
                // Moves past the ids just used, so the next run gets new players instead of ones
                // that have already spent lives and gems. Unfiltered runs of 1, 8 and 32 clients
                // take ids 0, 1 to 8 and 9 to 40.
                nextId += clients;
                printFigures(command, fullSync ? "all" : "grants", clients, f,
                             landedFor(command, fullSync, clients));
            }
        }
        // The server is stopped before its files are deleted. The -wal and -shm files belong to
        // SQLite's write-ahead log and may already be gone, so the results of the removals are
        // ignored; rmdir needs the directory empty.
        gameServer.stop();
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::remove((path + suffix).c_str());
        }
        rmdir(dir.c_str());
    }
    return true;
}

// 1, 2 and 4 instances on one PostgreSQL database of a server started for the bench, with
// its default durability; 32 clients spread over the instances.
void benchPostgres(double seconds, int& nextId) {
    const std::string dir = makeTempDir();
    const std::string script = GG_PG_CLUSTER_SCRIPT;
    // The options reach the script as an environment variable set for this one command. Only
    // standard output is discarded, so error messages still appear.
    const std::string start = "PG_CLUSTER_OPTIONS='-c shared_buffers=256MB' " + script +
                              " start '" + dir + "' >/dev/null";
    // A machine without PostgreSQL is not an error: the table is left out and main still returns
    // 0.
    if (std::system(start.c_str()) != 0) {
        std::printf(
            "PostgreSQL: no server could be started (scripts/install-deps installs "
            "it); no figures\n");
        rmdir(dir.c_str());
        return;
    }
    std::string address;
    // Reads the server's address from the first line of a file in the cluster directory. The line
    // end is cut off, since it would otherwise become part of the address.
    if (FILE* f = std::fopen((dir + "/address").c_str(), "r")) {
        char line[256] = {};
        if (std::fgets(line, sizeof line, f) != nullptr) {
            address = line;
            address.erase(address.find_last_not_of("\r\n") + 1);
        }
        std::fclose(f);
    }
    std::printf("\nPostgreSQL, instances sharing one database, 32 clients\n");
    std::printf("%-26s %9s %10s %7s %7s %7s %6s %8s %14s\n", "command", "instances", "commands/s",
                "p50 ms", "p90 ms", "p99 ms", "failed", "scaling", "SQLite 1 inst.");
    const int kClients = 32;
    // Figures that cannot be measured stay 0 and are printed as such beside the PostgreSQL rows.
    double sqlite[3] = {};
    {
        // SQLite's figure for the same load, for the comparison.
        const std::string sqliteDir = makeTempDir();
        const std::string path = sqliteDir + "/server.db";
        // Syncs only the commits that grant items, the same setting as the PostgreSQL instances
        // below, so the columns compare like with like.
        server::GameServer gameServer(benchConfig(path, false));
        if (gameServer.start()) {
            for (int i = 0; i < 3; ++i) {
                Figures f = run({gameServer.port()}, kCommands[i], kClients, seconds, nextId);
                nextId += kClients;
                sqlite[i] = static_cast<double>(f.commands) / f.seconds;
            }
            gameServer.stop();
        }
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::remove((path + suffix).c_str());
        }
        rmdir(sqliteDir.c_str());
    }
    for (int i = 0; i < 3; ++i) {
        // Starts again for each command. The count of 1 must come first in the list, because its
        // rate is the base for the scaling of 2 and 4: 300 commands per second alone and 900 with
        // four instances print as 3.00x.
        double single = 0;
        for (int instances : {1, 2, 4}) {
            std::vector<std::unique_ptr<server::GameServer>> servers;
            std::vector<int> ports;
            for (int k = 0; k < instances; ++k) {
                // Every instance gets the same address, which is what makes them share one
                // database; each listens on its own port.
                servers.push_back(
                    std::make_unique<server::GameServer>(benchConfig(address, false)));
                std::string error;
                if (!servers.back()->start(&error)) {
                    std::fprintf(stderr, "bench_server: an instance did not start: %s\n",
                                 error.c_str());
                    return;
                }
                ports.push_back(servers.back()->port());
            }
            Figures f = run(ports, kCommands[i], kClients, seconds, nextId);
            nextId += kClients;
            const double perSecond = static_cast<double>(f.commands) / f.seconds;
            if (instances == 1) {
                single = perSecond;
            }
            std::printf("%-26s %9d %10.0f %7.2f %7.2f %7.2f %6zu %7.2fx %14.0f\n", kCommands[i],
                        instances, perSecond, percentile(f.latencies, 0.5),
                        percentile(f.latencies, 0.9), percentile(f.latencies, 0.99), f.failures,
                        single > 0 ? perSecond / single : 0.0, sqlite[i]);
        }
    }
    // The instances are destroyed by now, since their vector lives inside the loop body, so the
    // database server is stopped after its clients.
    const std::string stop = script + " stop '" + dir + "' >/dev/null";
    if (std::system(stop.c_str()) != 0) {
        std::fprintf(stderr, "bench_server: the PostgreSQL server did not stop\n");
    }
    rmdir(dir.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 3.0;
    bool postgres = true;
    bool sqliteTable = true;
    Selection only;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // rfind with position 0 tests for a prefix. All three flags that take a value are 10
        // characters long up to and including the equals sign, hence substr(10) in each.
        if (arg.rfind("--seconds=", 0) == 0) {
            seconds = std::stod(arg.substr(10));
        } else if (arg == "--sqlite-only") {
            postgres = false;
        } else if (arg == "--postgres-only") {
            sqliteTable = false;
        } else if (arg.rfind("--command=", 0) == 0) {
            only.command = arg.substr(10);
        } else if (arg.rfind("--clients=", 0) == 0) {
            only.clients = std::stoi(arg.substr(10));
        } else if (arg == "--sync=grants") {
            only.grantsOnly = true;
        } else if (arg == "--sync=all") {
            only.fullSyncOnly = true;
        } else if (arg == "--help") {
            std::printf(
                "bench_server [--seconds=S] [--sqlite-only | --postgres-only] [--command=NAME]\n"
                "             [--clients=N]"
                " [--sync=grants|all]\n"
                "The narrowing flags pick lines of the SQLite table, for profiling one load.\n");
            return 0;
        }
        // Other flags (e.g. a benchmark filter from ./run bench) do not apply here.
    }
    // Carried through both tables, so no player id is used twice in one run of the program.
    int nextId = 0;
    // A SQLite server that does not start ends the program with status 1 before PostgreSQL is
    // tried.
    if (sqliteTable && !benchSqlite(seconds, nextId, only)) {
        return 1;
    }
    if (postgres) {
        benchPostgres(seconds, nextId);
    }
    return 0;
}
