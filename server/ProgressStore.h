/*
 * Declares the static access to a player's stored progress; the caller passes the database and
 * player id each time, as no object holds state. Plays go in through the book methods, cities
 * through addEpisode() and the setters, and the episode and landmark totals are derived from those
 * same records.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/Database.h"

namespace server {

// A player's progress: per-stage and per-landmark records, and the cities reached.
class ProgressStore {
  public:
    // The member order matters: the .cpp fills this struct by position from star, play_count,
    // best_score.
    struct Record {
        int star = 0;
        int playCount = 0;
        int bestScore = 0;
    };
    // The defaults describe a city just reached: status 1, no departure date, no hints.
    struct Episode {
        int episode = 1;
        int status = 1;  // 1 travelling, 2 city finished (airport open), 3 ticket bought
        std::string arrive;
        std::string departure;
        int rewardHint = 0;
    };
    // These repeat the numbers stored in the status column, so changing one would alter the
    // meaning of rows already saved.
    static constexpr int kEpisodeOpen = 1;
    static constexpr int kEpisodeFinished = 2;
    static constexpr int kEpisodeTicketed = 3;

    static std::optional<Record> stage(Database& db, std::int64_t playerId, int stage);
    static std::optional<Record> landmark(Database& db, std::int64_t playerId, int landmark);
    // One more play; the stars and best score only rise, and only when `counts`.
    static void bookStage(Database& db, std::int64_t playerId, int stage, int star, int bestScore,
                          bool counts);
    static void bookLandmark(Database& db, std::int64_t playerId, int landmark, int star,
                             int bestScore, bool counts);
    // Both lists come sorted by number and hold only what has been played, so gaps are possible.
    static std::vector<std::pair<int, Record>> stages(Database& db, std::int64_t playerId);
    static std::vector<std::pair<int, Record>> landmarks(Database& db, std::int64_t playerId);

    static std::optional<Episode> episode(Database& db, std::int64_t playerId, int episode);
    static std::vector<Episode> episodes(Database& db, std::int64_t playerId, int maxEpisode);
    // Gives 1 for a player without any stored city.
    static int lastEpisode(Database& db, std::int64_t playerId);
    static void addEpisode(Database& db, std::int64_t playerId, int episode,
                           const std::string& arrive);
    static void setEpisodeStatus(Database& db, std::int64_t playerId, int episode, int status);
    static void setDeparture(Database& db, std::int64_t playerId, int episode,
                             const std::string& date);
    static void setRewardHint(Database& db, std::int64_t playerId, int episode, int hints);

    static int episodeStars(Database& db, std::int64_t playerId, int episode);
    static int episodePlays(Database& db, std::int64_t playerId, int episode);
    // Counts landmarks with at least one star, not those that are merely open.
    static int episodeLandmarks(Database& db, std::int64_t playerId, int episode);
    static int totalLandmarks(Database& db, std::int64_t playerId);
    // A landmark opens once each of its five stages has three stars.
    static bool landmarkOpen(Database& db, std::int64_t playerId, int landmark);
};

}  // namespace server
