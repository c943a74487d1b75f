/*
 * Finds opponents for a stage: recorded plays of other players first, then generated ones until
 * the wanted number is reached. The recorded opponents chosen also set the pace of the generated
 * ones, so both kinds play at a similar speed. All random choices come from the caller's
 * generator.
 */
#include "server/OpponentPicker.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "server/GameRules.h"
#include "server/Statement.h"
#include "server/TimelistCheck.h"

namespace server {

namespace {

constexpr const char* kNames[] = {
    "Mina",  "Leo",   "Sora",     "Hana",  "Jonas", "Aiko",  "Marta", "Theo",
    "Yuna",  "Felix", "Clara",    "Diego", "Nora",  "Ravi",  "Ines",  "Kenji",
    "Lotte", "Pablo", "Seo-yeon", "Emil",  "Chloe", "Mateo", "Lina",  "Oskar",
    "Jia",   "Tomas", "Elif",     "Bruno", "Maya",  "Haru",  "Sofia", "Arjun",
};

// Both ends can be drawn, so a list index needs its size minus one as `high`.
int uniformInt(std::mt19937_64& rng, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(rng);
}

double uniformReal(std::mt19937_64& rng, double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(rng);
}

// Average seconds per find of a recorded list.
double paceOf(const std::string& timelist) {
    // The number of entries is taken from the list itself: two commas mean three finds.
    TimelistCheck::Result r = TimelistCheck::check(
        timelist, static_cast<int>(std::count(timelist.begin(), timelist.end(), ',') + 1),
        std::nullopt);
    // Zero marks a list without a usable pace; pick leaves it out of its average.
    if (!r.plausible || r.times.empty()) {
        return 0;
    }
    // Times count from the start of the play, so the last one is the whole duration: 10 finds
    // ending at 35 seconds give 3.5.
    return r.times.back() / static_cast<double>(r.times.size());
}

}  // namespace

double OpponentPicker::typicalSecondsPerFind(int stage) {
    const int s = std::clamp(stage, 1, GameRules::kStages);
    // Rises evenly from 2.4 seconds at the first stage to 4.4 at the last; stages outside the
    // range are clamped to it.
    return 2.4 + 2.0 * static_cast<double>(s - 1) / (GameRules::kStages - 1);
}

std::vector<double> OpponentPicker::generateTimes(std::mt19937_64& rng, double secondsPerFind) {
    std::vector<double> times;
    // The first picture pair opens after about a second and a half, each later one after the
    // shutter has closed and opened again.
    double t = 1.5;
    for (int k = 0; k < GameRules::kFindsPerStage; ++k) {
        if (k > 0 && k % GameRules::kFindsPerStep == 0) {
            t += uniformReal(rng, 2.0, 3.0);
        }
        // Some finds come quickly, some take a long look.
        const double gap = std::max(1.0, secondsPerFind * uniformReal(rng, 0.4, 1.6));
        t += gap;
        // Only the stored value is rounded, to hundredths; `t` keeps its precision, so rounding
        // errors do not add up.
        times.push_back(std::round(t * 100.0) / 100.0);
    }
    return times;
}

std::vector<OpponentPicker::Opponent> OpponentPicker::pick(Database& db, std::mt19937_64& rng,
                                                           std::int64_t playerId, int stage,
                                                           std::int64_t week, int count) {
    std::vector<Opponent> recorded;
    {
        // The left join keeps players without a score in this week, who then count as 0. The limit
        // applies to plays, before repeated players are dropped.
        Statement st(db,
                     "SELECT pl.id, pl.name, pl.picture, pl.avatar_type, "
                     "COALESCE(w.score, 0), p.timelist FROM plays p "
                     "JOIN players pl ON pl.id = p.player_id "
                     "LEFT JOIN weekly_scores w ON w.player_id = p.player_id AND w.week = ? "
                     "WHERE p.stage = ? AND p.game_type = 1 AND p.plausible = 1 AND "
                     "p.completed_at IS NOT NULL AND p.best_score > 0 AND p.player_id <> ? "
                     "ORDER BY p.completed_at DESC, p.id DESC LIMIT 200");
        st.bind(1, week).bind(2, stage).bind(3, playerId);
        std::set<std::int64_t> seen;
        while (st.step()) {
            const std::int64_t id = st.int64At(0);
            // Rows come newest first, so each player is represented by the latest play.
            if (!seen.insert(id).second) {
                continue;
            }
            Opponent o;
            o.useridx = std::to_string(id);
            o.name = st.textAt(1);
            o.picture = st.textAt(2);
            o.avatarType = st.intAt(3);
            o.weeklyPoint = st.intAt(4);
            o.timelist = st.textAt(5);
            recorded.push_back(std::move(o));
        }
    }
    // Shuffled before cutting, so the choice is random among the players found instead of always
    // the most recent.
    std::shuffle(recorded.begin(), recorded.end(), rng);
    if (static_cast<int>(recorded.size()) > count) {
        recorded.resize(static_cast<std::size_t>(count));
    }

    double pace = 0;
    int paced = 0;
    for (const Opponent& o : recorded) {
        const double p = paceOf(o.timelist);
        if (p > 0) {
            pace += p;
            ++paced;
        }
    }
    // Paces of 3, 5 and 0 average to 4, as the zero is not counted. Without any usable pace the
    // stage's typical one is used.
    pace = paced > 0 ? pace / paced : typicalSecondsPerFind(stage);

    std::vector<Opponent> out = std::move(recorded);
    std::set<std::string> names;
    for (const Opponent& o : out) {
        names.insert(o.name);
    }
    while (static_cast<int>(out.size()) < count) {
        Opponent o;
        o.generated = true;
        // Draws until the name is new. While the set holds fewer names than the table, some table
        // name is still free, so the loop can end; after that repeats are accepted.
        do {
            o.name = kNames[uniformInt(rng, 0, static_cast<int>(std::size(kNames)) - 1)];
        } while (!names.insert(o.name).second && names.size() < std::size(kNames));
        // Recorded opponents have purely numeric ids, so the letter keeps generated ones apart
        // from them.
        o.useridx = "g" + std::to_string(uniformInt(rng, 100000, 999999));
        o.avatarType = uniformInt(rng, 1, 5);
        o.weeklyPoint = uniformInt(rng, 0, 40) * 10;
        // Each generated opponent gets a speed of its own: a pace of 4 becomes 3.2 to 5.2 seconds
        // per find.
        o.timelist = TimelistCheck::format(generateTimes(rng, pace * uniformReal(rng, 0.8, 1.3)));
        out.push_back(std::move(o));
    }
    return out;
}

}  // namespace server
