#pragma once

#include <memory>
#include <string>
#include <vector>

// Where a stage marker sits on an episode map, relative to the map's centre. `stage` is the
// marker's number within the episode: 1..20, or 101..104 for the landmark stages.
struct StagePosition {
    int x = 0;
    int y = 0;
    int zOrder = 0;
    int stage = 0;
};

// One day's reward of the daily stamp card.
struct DailyItem {
    int kind = 0;  // 4 gems, 5 hint items
    int amount = 0;
};

// The game's fixed layout and content tables: content size and scales, the stage and
// landmark definitions, the marker layout and the episode arithmetic.
class GameConfig {
  public:
    static constexpr int EPISODE_COUNT = 24;
    static constexpr int STAGES_PER_EPISODE = 20;
    static constexpr int LANDMARKS_PER_EPISODE = 4;
    static constexpr int LANDMARK_TABLE_SIZE = EPISODE_COUNT * LANDMARKS_PER_EPISODE + 1;
    // Entries of the stage table when its file holds neither an object nor an array.
    static constexpr int FALLBACK_STAGE_COUNT = 2400;

    static GameConfig* getInstance();

    GameConfig(const GameConfig&) = delete;
    GameConfig& operator=(const GameConfig&) = delete;

    // The application version the host reports; sent with every request.
    static std::string m_Version;
    // Version of the downloaded picture packs, four characters such as "0006".
    static std::string m_ResourceVersion;

    // Settings the host hands over before start-up.
    // Game server base URL, ending with "/".
    static std::string m_ServerUrl;
    // Content server base URL, ending with "/".
    static std::string m_ContentUrl;
    // Key text of the request cipher. Never logged.
    static std::string m_CipherKey;
    // The social network page the settings popup opens.
    static std::string m_FanPageUrl;
    // A PEM bundle of trusted certificate authorities; empty for the system's.
    static std::string m_CaFile;

    void setEpisodeStage();
    void setStagePosition(int stage, int x, int y, int zOrder);
    // The marker of stage n of any episode; all zero when there is none.
    StagePosition getStagePosition(int n) const;
    const std::vector<StagePosition>& getStagePositions() const { return stagePositions; }

    void setContentSize(int w, int h);
    int getWidth() const { return width; }
    int getHeight() const { return height; }
    float getCoverScale() const { return coverScale; }
    float getBackgroundScale() const { return backgroundScale; }
    bool isLandscape() const { return height < width; }

    // Loads "json/stage.json" and "json/landmark_stage.json".
    void setStageJson();
    // Fills both tables from the two files' texts; an empty text (or a missing file) leaves
    // its table empty.
    void loadStageTables(const std::string& stageText, const std::string& landmarkText);
    // Empty for an index outside the table.
    std::string getStageInfo(int n) const;
    std::string getLandMarkInfo(int n) const;
    std::size_t getStageInfoCount() const { return stageInfos.size(); }
    std::size_t getLandMarkInfoCount() const { return landmarkInfos.size(); }

    static int getStarCount(int finds);
    static int getLastStage(int episode);
    static int getStageToEpisode(int stage, bool isLandmark);
    static int getLandmarkStageToEpisode(int n);
    bool isEnabledNextEpisode() const;
    static std::unique_ptr<DailyItem> getDailyItem(int day);
    // m_ResourceVersion when it is four decimal digits, else "0006". The version names a
    // folder that is replaced on download, so nothing else may pass.
    static std::string getResourceVersion();
    static bool isResourceVersion(const std::string& text);

  private:
    GameConfig();

    std::vector<StagePosition> stagePositions;
    std::vector<std::string> stageInfos;
    std::vector<std::string> landmarkInfos;
    int width = 0;
    int height = 0;
    float coverScale = 1.f;
    float backgroundScale = 1.f;
};
