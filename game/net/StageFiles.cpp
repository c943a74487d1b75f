/*
 * Builds the path strings for a stage's pictures and patch sheet, without opening a file or
 * checking that one exists. Numbers are first turned into fixed-width codes, then joined onto a
 * folder chosen by the episode, so the sheet and the step pictures of a stage come from the same
 * place.
 */
#include "net/StageFiles.h"

#include "app/GameConfig.h"
#include "engine/platform/FileUtils.h"

namespace {

std::string lastChars(const std::string& s, std::size_t n) {
    // Padding and then cutting gives the fixed width: 7 becomes "0007" and then "007" for three
    // characters, while 1234 keeps just "234".
    return s.size() <= n ? s : s.substr(s.size() - n);
}

}  // namespace

std::string StageFiles::episodeCode(int episode) {
    return lastChars("000" + std::to_string(episode), 3);
}

std::string StageFiles::stageCode(int stage) {
    return lastChars("0000" + std::to_string(stage), 4);
}

std::string StageFiles::packFolder(int episode) {
    if (episode < 2) {
        return "images/stageimg/";
    }
    return engine::FileUtils::getInstance()->getWritablePath() + "episode/" +
           GameConfig::getResourceVersion() + "/";
}

std::string StageFiles::patchSheet(int episode, int stage, bool landmark) {
    const std::string folder = packFolder(episode) + episodeCode(episode) + "/";
    if (landmark) {
        return folder + "landmark/" + stageCode(stage) + ".plist";
    }
    return folder + stageCode(stage) + "/spot.plist";
}

std::string StageFiles::stepPicture(int episode, int stage, int step, bool landmark) {
    // The shipped pictures sit under a folder named without its slash; the pack folder keeps
    // its own, which doubles the slash (the file system reads it as one).
    std::string folder = episode < 2 ? "images/stageimg" : packFolder(episode);
    folder += "/" + episodeCode(episode) + "/";
    if (landmark) {
        return folder + "landmark/bg_" + stageCode(stage) + ".jpg";
    }
    // The 0 is a fixed prefix, not padding: step 3 gives bg_03, but step 10 would give bg_010.
    return folder + stageCode(stage) + "/bg_0" + std::to_string(step) + ".jpg";
}

std::string StageFiles::patchFrame(int stage, int step, bool landmark, const std::string& id) {
    if (landmark) {
        return stageCode(stage) + "/" + id + ".png";
    }
    return "0" + std::to_string(step) + "/" + id + ".png";
}
