#pragma once

#include <cstdint>

namespace server {

// The fixed numbers of the game world and its economy, as the server applies them.
struct GameRules {
    static constexpr int kEpisodes = 24;
    static constexpr int kStagesPerEpisode = 20;
    static constexpr int kLandmarksPerEpisode = 4;
    static constexpr int kStages = kEpisodes * kStagesPerEpisode;
    static constexpr int kLandmarks = kEpisodes * kLandmarksPerEpisode;
    static constexpr int kFindsPerStage = 25;
    static constexpr int kFindsPerStep = 5;
    static constexpr int kLandmarkFinds = 5;

    static constexpr int kStartGems = 50;
    static constexpr int kLifeMax = 20;
    static constexpr int kLifeRefillSeconds = 180;
    static constexpr int kLivesPerMatch = 3;
    static constexpr int kHintsOnUnlock = 3;
    static constexpr int kBonusPointsPerStar = 10;

    static constexpr int kAdLives = 5;
    static constexpr int kAdGemsMax = 15;
    static constexpr int kAdIdxLifetimeSeconds = 3600;
    static constexpr int kAdChancesPerPlay = 3;
    // Hints a play can number; larger order numbers are not numbered at all.
    static constexpr int kMaxHintOrder = 1000;
    // The game offers the free-gift video only after five minutes without one; the server
    // pays it no more often. Every paid video counts toward one cap per day.
    static constexpr int kFreeGiftAdCooldownSeconds = 300;
    static constexpr int kAdRewardsPerDay = 20;

    static constexpr int kWelcomeBackAbsenceSeconds = 7 * 86400;
    static constexpr int kWelcomeBackGems = 50;
    // How far the last-seen clock may lag: written at most this often.
    static constexpr int kLastSeenStepSeconds = 300;
    static constexpr int kFirstOfferStage = 3;
    static constexpr int kFirstOfferSeconds = 72 * 3600;

    static constexpr int kLeaderboardRows = 50;
    static constexpr int kLastRankRows = 3;
    static constexpr int kOpponents = 3;

    // Whole seconds are all a client records, and the first picture pair takes a moment to
    // open, so the slowest plausible pace is generous and the fastest is strict.
    static constexpr double kMinSecondsPerFind = 0.5;
    static constexpr double kMinSecondsPerStepChange = 1.0;
    static constexpr double kMaxPlaySeconds = 3600.0;
    // Five finds at the fastest pace, less the second a whole-second clock may lose.
    static constexpr int kMinLandmarkSeconds = 2;

    // Stars for a number of finds: 17, 21 and 25 give one, two and three.
    static constexpr int starsForFinds(int finds) {
        return finds > 24 ? 3 : finds > 20 ? 2 : finds > 16 ? 1 : 0;
    }
    static constexpr int episodeOfStage(int stage) { return (stage - 1) / kStagesPerEpisode + 1; }
    static constexpr int episodeOfLandmark(int landmark) {
        return (landmark - 1) / kLandmarksPerEpisode + 1;
    }
    static constexpr int lastStageOf(int episode) { return episode * kStagesPerEpisode; }
};

}  // namespace server
