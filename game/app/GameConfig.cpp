/*
 * Keeps the game's fixed numbers and tables: marker positions, stage texts, star limits, daily
 * rewards and screen scales. Marker positions are filled by the constructor, but the stage texts
 * stay empty until setStageJson or loadStageTables runs, and the scales depend on setContentSize.
 * The static strings are shared settings that other code fills in. Lookups answer bad input with
 * an empty or default value instead of failing.
 */
#include "app/GameConfig.h"

#include <algorithm>

#include <rapidjson/document.h>

#include "data/UserInfo.h"
#include "engine/platform/FileUtils.h"
#include "net/JsonUtil.h"

std::string GameConfig::m_Version;
// May hold any text; getResourceVersion() checks it and supplies a default.
std::string GameConfig::m_ResourceVersion;
std::string GameConfig::m_ServerUrl;
std::string GameConfig::m_ContentUrl;
std::string GameConfig::m_CipherKey;
std::string GameConfig::m_FanPageUrl;
std::string GameConfig::m_CaFile;

namespace {

// The marker loop of every episode map, in insertion order: up the left side, across the
// top, down the right side, with a landmark at each turn and one at the bottom.
constexpr StagePosition kMarkers[] = {
    // x, y, zOrder, stage
    {-61, -170, 15, 1},  {-111, -136, 14, 2}, {-161, -102, 13, 3}, {-211, -68, 12, 4},
    {-261, -32, 11, 5},  {-318, 10, 10, 101}, {-262, 58, 9, 6},    {-212, 92, 8, 7},
    {-162, 126, 7, 8},   {-112, 160, 6, 9},   {-62, 194, 5, 10},   {-2, 234, 4, 102},
    {62, 194, 5, 11},    {111, 160, 6, 12},   {161, 126, 7, 13},   {211, 92, 8, 14},
    {261, 58, 9, 15},    {317, 10, 10, 103},  {259, -32, 11, 16},  {209, -68, 12, 17},
    {161, -102, 13, 18}, {111, -136, 14, 19}, {62, -170, 15, 20},  {-2, -211, 16, 104},
};

struct DailyRow {
    int day;
    DailyItem item;
};
constexpr DailyRow kDailyRewards[] = {
    {2, {4, 10}}, {3, {4, 15}}, {4, {5, 1}}, {5, {4, 25}}, {6, {4, 35}}, {7, {5, 2}},
};
// Used for day 1 and for every day without a row above.
constexpr DailyItem kDailyDefault = {4, 5};

constexpr char kDefaultResourceVersion[] = "0006";

std::string readResource(const char* path) {
    auto* files = engine::FileUtils::getInstance();
    std::string full = files->fullPathForFilename(path);
    // An unresolved path gives an empty string, which loadStageTables treats as no table.
    if (full.empty()) {
        return {};
    }
    return files->getStringFromFile(full);
}

// Entry i is the text of member "i"; a missing or non-string member leaves it empty.
void fillTable(std::vector<std::string>& table, const rapidjson::Document& doc, std::size_t n) {
    table.assign(n, std::string());
    if (!doc.IsObject()) {
        return;
    }
    // Starts at 1 because the members are numbered from "1"; entry 0 stays empty.
    for (std::size_t i = 1; i < n; ++i) {
        std::string key = std::to_string(i);
        // StringRef does not copy the characters, so key has to outlive the lookup.
        auto it = doc.FindMember(rapidjson::StringRef(key.data(), key.size()));
        if (it != doc.MemberEnd() && it->value.IsString()) {
            table[i].assign(it->value.GetString(), it->value.GetStringLength());
        }
    }
}

}  // namespace

GameConfig* GameConfig::getInstance() {
    static GameConfig* instance = new GameConfig();
    return instance;
}

GameConfig::GameConfig() {
    setEpisodeStage();
}

void GameConfig::setEpisodeStage() {
    // Clearing first keeps a repeated call from adding every marker twice.
    stagePositions.clear();
    for (const StagePosition& m : kMarkers) {
        setStagePosition(m.stage, m.x, m.y, m.zOrder);
    }
}

void GameConfig::setStagePosition(int stage, int x, int y, int zOrder) {
    stagePositions.push_back({x, y, zOrder, stage});
}

// Every episode uses the same loop, so the stage number is wrapped to its place in the episode.
// With the loop's 20 stages, 23 becomes 3, while 40 leaves 0 and is turned back into 20. An
// unmatched number gives a default position.
StagePosition GameConfig::getStagePosition(int n) const {
    int key = n % STAGES_PER_EPISODE;
    if (key == 0) {
        key = STAGES_PER_EPISODE;
    }
    for (const StagePosition& p : stagePositions) {
        if (p.stage == key) {
            return p;
        }
    }
    return {};
}

void GameConfig::setContentSize(int w, int h) {
    width = w;
    height = h;
    // The larger ratio wins, so a picture of 1080 x 640, or 960 x 640 below, covers the whole
    // screen and may overhang on one axis. For 1136 x 640 the scales are about 1.05 and 1.18.
    coverScale = std::max(static_cast<float>(w) / 1080.f, static_cast<float>(h) / 640.f);
    backgroundScale = std::max(static_cast<float>(w) / 960.f, static_cast<float>(h) / 640.f);
}

void GameConfig::setStageJson() {
    loadStageTables(readResource("json/stage.json"), readResource("json/landmark_stage.json"));
}

void GameConfig::loadStageTables(const std::string& stageText, const std::string& landmarkText) {
    stageInfos.clear();
    if (!stageText.empty()) {
        rapidjson::Document doc;
        JsonUtil::parse(doc, stageText);
        // The fallback count serves only when the text is neither an object nor an array.
        std::size_t n = FALLBACK_STAGE_COUNT;
        if (doc.IsObject()) {
            n = doc.MemberCount();
        } else if (doc.IsArray()) {
            n = doc.Size();
        }
        // One slot more than the count, since entry 0 is unused: three members give slots 0 to 3.
        fillTable(stageInfos, doc, n + 1);
    }
    landmarkInfos.clear();
    if (!landmarkText.empty()) {
        rapidjson::Document doc;
        JsonUtil::parse(doc, landmarkText);
        // The landmark table has a fixed size, so members numbered LANDMARK_TABLE_SIZE or higher
        // are not read.
        fillTable(landmarkInfos, doc, LANDMARK_TABLE_SIZE);
    }
}

// A number outside the table, or any number before loading, gives an empty string.
std::string GameConfig::getStageInfo(int n) const {
    if (n < 0 || static_cast<std::size_t>(n) >= stageInfos.size()) {
        return {};
    }
    return stageInfos[static_cast<std::size_t>(n)];
}

std::string GameConfig::getLandMarkInfo(int n) const {
    if (n < 0 || static_cast<std::size_t>(n) >= landmarkInfos.size()) {
        return {};
    }
    return landmarkInfos[static_cast<std::size_t>(n)];
}

// The limits are exclusive: 17 finds earn one star, 21 two and 25 three, so 24 still earns two.
int GameConfig::getStarCount(int finds) {
    if (finds > 24) {
        return 3;
    }
    if (finds > 20) {
        return 2;
    }
    if (finds > 16) {
        return 1;
    }
    return 0;
}

int GameConfig::getLastStage(int episode) {
    return episode < EPISODE_COUNT ? STAGES_PER_EPISODE * episode : 0;
}

int GameConfig::getStageToEpisode(int stage, bool isLandmark) {
    // Counting from 0 keeps an episode's last stage inside it. With 20 stages each, stage 20 gives
    // 19 / 20 + 1 = 1 and stage 21 gives 2. Numbers past the last episode fall back to 1.
    int k = stage - 1;
    if (isLandmark) {
        return k < EPISODE_COUNT * LANDMARKS_PER_EPISODE ? k / LANDMARKS_PER_EPISODE + 1 : 1;
    }
    return k < EPISODE_COUNT * STAGES_PER_EPISODE ? k / STAGES_PER_EPISODE + 1 : 1;
}

int GameConfig::getLandmarkStageToEpisode(int n) {
    int b = (n - 1) / LANDMARKS_PER_EPISODE;
    return b < EPISODE_COUNT ? b + 1 : 1;
}

bool GameConfig::isEnabledNextEpisode() const {
    UserInfo* user = UserInfo::getInstance();
    int e = user->getCurrentEpisode();
    if (e >= EPISODE_COUNT) {
        return false;
    }
    // The current episode's last stage needs at least one star; a stage with no record counts as
    // not cleared.
    UserStage* last = user->getUserStage(STAGES_PER_EPISODE * e);
    return last && last->star >= 1;
}

// Never returns null, and the caller owns the copy. Day 4 gives {5, 1}; day 8 has no row and gives
// {4, 5}.
std::unique_ptr<DailyItem> GameConfig::getDailyItem(int day) {
    for (const DailyRow& row : kDailyRewards) {
        if (row.day == day) {
            return std::make_unique<DailyItem>(row.item);
        }
    }
    return std::make_unique<DailyItem>(kDailyDefault);
}

std::string GameConfig::getResourceVersion() {
    return isResourceVersion(m_ResourceVersion) ? m_ResourceVersion : kDefaultResourceVersion;
}

bool GameConfig::isResourceVersion(const std::string& text) {
    // The length test also rejects an empty text, which the digit search alone would accept.
    // "0012" passes; "12" and "00a6" do not.
    return text.size() == 4 && text.find_first_not_of("0123456789") == std::string::npos;
}
