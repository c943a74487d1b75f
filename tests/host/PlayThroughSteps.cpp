/*
 * Steers a running game through whole stages and landmarks by a repeated cycle: send a command,
 * wait, take a fresh dump, and choose the next touch from the nodes in it. The caller's map
 * document carries the state between steps: a step finds its marker there, plays, and on success
 * puts the settled map it returned to in its place. When a step gives up early, that document
 * keeps its old dump, which may no longer match the screen. The sheet folders must be built before
 * the play that reads them.
 */
#include "PlayThroughSteps.h"

#include <fstream>
#include <regex>
#include <sstream>

#include "MapPopups.h"
#include "episode/UserPanel.h"
#include "popups/stage/LandMarkStage.h"
#include "travel/LandMarkAchieved.h"

using namespace stageplay;

namespace fs = std::filesystem;

namespace playthrough {

namespace {

// A stage's four-digit folder name, as the packs and the shipped pictures spell it.
std::string stageCode(int stage) {
    // At least four characters come out of the padding, so the substr start cannot go below zero:
    // 7 gives "0007" and 12 gives "00012", cut to "0012".
    const std::string n = "000" + std::to_string(stage);
    return n.substr(n.size() - 4);
}

// Back from a stage: the map again, settled.
void backOnMap(SteeredRun& run, rapidjson::Document& map, PopupTally* tally,
               const std::string& stopAt = {}) {
    rapidjson::Document d = parse(run.dump());
    // At most 30 polls. If the map still has not come, the code goes on and hands back whatever
    // settle ends on, so callers check the scene type themselves.
    for (int waited = 0; waited < 30 && sceneType(d) != 3; ++waited) {
        // A stage may be followed by an advertisement, closed once it has run.
        if (holds(d, "HostOverlay") && holdsText(d["scene"], "Close")) {
            // The holds call comes first because it also proves the dump is an object, which
            // reading d["scene"] needs.
            run.send("tap-text Close");
        }
        run.send("wait 1");
        d = parse(run.dump());
    }
    // The visit's popups start once the map has placed the pointer.
    run.send("wait 4");
    map = settle(run, tally, stopAt);
}

// The "n/20" a lives counter shows, or -1.
int countShown(const rapidjson::Value& node) {
    static const std::regex shown(R"((\d+)/20)");
    std::smatch m;
    const std::string text = node.HasMember("text") ? node["text"].GetString() : "";
    // The whole text must match: "12/20" gives 12, while a label with anything around the count is
    // passed over and its children searched.
    if (std::regex_match(text, m, shown)) {
        return std::stoi(m[1]);
    }
    for (const auto& child : node["children"].GetArray()) {
        if (const int n = countShown(child); n >= 0) {
            return n;
        }
    }
    return -1;
}

}  // namespace

// The result points into the dump that node belongs to, so it is valid only until that document is
// replaced or destroyed.
const rapidjson::Value* tagged(const rapidjson::Value& node, const std::string& cls, int tag) {
    for (const rapidjson::Value* found : findClass(node, cls)) {
        if ((*found)["tag"].GetInt() == tag) {
            return found;
        }
    }
    return nullptr;
}

bool tapPicture(SteeredRun& run, const rapidjson::Value* node) {
    if (!node) {
        return false;
    }
    // The class order decides before the place in the tree: a Scale9Sprite anywhere under the node
    // is taken ahead of a plain Sprite that stands earlier.
    for (const char* cls : {"Scale9Sprite", "SpriteAnimation", "Sprite"}) {
        const std::vector<const rapidjson::Value*> pictures = findClass(*node, cls);
        if (!pictures.empty()) {
            // Bounds are left, bottom, width and height, so 100, 40, 60, 20 is tapped at 130, 50.
            const auto& b = (*pictures.front())["bounds"].GetArray();
            run.send("tap " + std::to_string(b[0].GetDouble() + b[2].GetDouble() / 2) + " " +
                     std::to_string(b[1].GetDouble() + b[3].GetDouble() / 2));
            return true;
        }
    }
    return false;
}

bool tapMarker(SteeredRun& run, const rapidjson::Document& map, int stage) {
    if (!map.IsObject()) {
        return false;
    }
    // The tag is the marker's place on its city's map, not the overall stage number: stage 21, the
    // first of city 2, is looked up as 1.
    const rapidjson::Value* block = tagged(map["scene"], "StageBlock", stage);
    if (!block) {
        return false;
    }
    tapNode(run, *block);
    return true;
}

bool holds(const rapidjson::Document& dump, const std::string& cls) {
    return dump.IsObject() && !findClass(dump["scene"], cls).empty();
}

int livesShown(const rapidjson::Document& dump) {
    if (!dump.IsObject()) {
        return -1;
    }
    const std::vector<const rapidjson::Value*> panels = findClass(dump["scene"], "UserPanel");
    if (panels.empty()) {
        return -1;
    }
    const rapidjson::Value* counter = tagged(*panels.front(), "SpriteButton", UserPanel::TAG_LIFE);
    if (!counter) {
        return -1;
    }
    return countShown(*counter);
}

StageSheets::StageSheets(const TempFolder& dir) : root(dir.file("sheets")) {}

std::string StageSheets::forStage(int stage) const {
    const std::string number = stageCode(stage);
    return forPackStage(fs::path(GG_TEST_RESOURCE_DIR) / "images/stageimg/001" / number, stage);
}

std::string StageSheets::forPackStage(const fs::path& stageFolder, int stage) const {
    const std::string number = stageCode(stage);
    // Each stage gets a root of its own, since inside it the path is the same 001/0001 for all of
    // them.
    const fs::path folder = root / number / "images/stageimg/001/0001";
    fs::create_directories(folder);
    for (const char* file : {"spot.plist", "spot.png"}) {
        std::error_code ec;
        // With the error code passed, a second call for the same stage keeps the link already
        // there instead of throwing.
        fs::create_symlink(stageFolder / file, folder / file, ec);
    }
    return (root / number).string();
}

std::string StageSheets::forLandmark(int landmark) const {
    const std::string number = stageCode(landmark);
    // The "L" keeps landmark 1 apart from stage 1, whose folder is also numbered 0001.
    const fs::path folder = root / ("L" + number) / "images/stageimg/001/0001";
    fs::create_directories(folder);
    const fs::path shipped = fs::path(GG_TEST_RESOURCE_DIR) / "images/stageimg/001/landmark";
    std::ifstream in(shipped / (number + ".plist"));
    std::stringstream text;
    text << in.rdbuf();
    // The keys change, so the plist is written anew while the picture is only linked. For landmark
    // 3, "<key>0003/" becomes "<key>01/". The temporary stream closes at the end of this
    // statement, so the file is complete before the path is returned.
    std::ofstream(folder / "spot.plist")
        << std::regex_replace(text.str(), std::regex("<key>" + number + "/"), "<key>01/");
    std::error_code ec;
    fs::create_symlink(shipped / (number + ".png"), folder / "spot.png", ec);
    return (root / ("L" + number)).string();
}

rapidjson::Document settle(SteeredRun& run, PopupTally* tally, const std::string& stopAt) {
    rapidjson::Document map = closeUntil(run, stopAt, tally);
    for (int box = 0; box < 6 && holds(map, "GameTutorial"); ++box) {
        const rapidjson::Value* guide = findClass(map["scene"], "GameTutorial").front();
        const std::vector<const rapidjson::Value*> buttons = findClass(*guide, "SpriteButton");
        if (buttons.empty()) {
            break;
        }
        tapNode(run, *buttons.front());
        run.send("wait 1");
        // Replacing the map invalidates guide and buttons, so both are looked up again on the next
        // round.
        map = closeUntil(run, stopAt, tally);
    }
    return map;
}

int winStage(SteeredRun& run, rapidjson::Document& map, const StagePlay& play, int entry,
             PopupTally* tally) {
    if (!tapMarker(run, map, entry)) {
        return -1;
    }
    run.send("wait-until scene 4 30");
    run.send("wait 2");
    const int found = playAllSteps(run, play, 1.0);
    // The first stage's result leads back to the map through its Good!; later ones offer the
    // next stage, and the back key closes the result for the map.
    rapidjson::Document result = parse(run.dump());
    for (int wait = 0; wait < 40 && !holds(result, "StageComplete"); ++wait) {
        run.send("wait 1");
        result = parse(run.dump());
    }
    if (!holds(result, "StageComplete")) {
        return -1;
    }
    // Its buttons wait for the server's answer.
    bool good = false;
    // Only ends the wait early. If neither text shows within the 20 half-second rounds, the back
    // key is used as well.
    bool next = false;
    for (int wait = 0; wait < 20 && !good && !next; ++wait) {
        run.send("wait 0.5");
        const rapidjson::Document shown = parse(run.dump());
        good = shown.IsObject() && holdsText(shown["scene"], "Good!");
        next = shown.IsObject() && holdsText(shown["scene"], "Next");
    }
    run.send("wait 1.5");
    run.send(good ? "tap-text Good!" : "key back");
    backOnMap(run, map, tally);
    return found;
}

bool loseStage(SteeredRun& run, rapidjson::Document& map, int stage, PopupTally* tally) {
    if (!tapMarker(run, map, stage)) {
        return false;
    }
    run.send("wait-until scene 4 30");
    bool result = false;
    for (int wait = 0; wait < 40 && !result; ++wait) {
        // Nothing needs touching, so the polls are coarse: 40 rounds of ten seconds allow the
        // opponent up to 400.
        run.send("wait 10");
        result = holds(parse(run.dump()), "StageComplete");
    }
    if (!result) {
        return false;
    }
    run.send("wait-until text Retry 30");
    run.send("wait 2");
    run.send("key back");
    backOnMap(run, map, tally);
    return true;
}

int buildLandmark(SteeredRun& run, rapidjson::Document& map, const StagePlay& play, int landmark,
                  PopupTally* tally, const std::string& stopAt) {
    // The city's four landmarks are the map's entries 101 to 104.
    const int entry = 101 + (landmark - 1) % 4;
    // The entry repeats for every city: landmark 4 gives 104 and landmark 5 gives 101 again.
    const rapidjson::Value* marker =
        map.IsObject() ? tagged(map["scene"], "StageLandMark", entry) : nullptr;
    if (!marker) {
        return -1;
    }
    tapNode(run, *marker);
    run.send("wait 1.5");
    const rapidjson::Document popupDump = parse(run.dump());
    if (!holds(popupDump, "LandMarkStage")) {
        return -1;
    }
    const rapidjson::Value* lm = findClass(popupDump["scene"], "LandMarkStage").front();
    const rapidjson::Value* playButton = tagged(*lm, "SpriteButton", LandMarkStage::TAG_PLAY);
    if (!playButton) {
        return -1;
    }
    tapNode(run, *playButton);
    run.send("wait-until scene 4 30");
    run.send("wait 3");
    int found = 0;
    // Each round reads a new dump and touches the first spot still listed. The count is of touches
    // sent, so a spot that stayed listed would be counted again; the cap of eight ends such a run.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const rapidjson::Document scene = parse(run.dump());
        if (sceneType(scene) != 4) {
            break;
        }
        // Step 1 matches the "01/" keys that forLandmark writes.
        const std::vector<Spot> spots = play.spots(scene["scene"], 1);
        if (spots.empty()) {
            break;
        }
        run.send("tap " + std::to_string(spots[0].x) + " " + std::to_string(spots[0].y));
        run.send("wait 1");
        ++found;
    }
    run.send("wait 3");
    const rapidjson::Document achieved = parse(run.dump());
    if (!holds(achieved, "LandMarkAchieved")) {
        return -1;
    }
    const rapidjson::Value* a = findClass(achieved["scene"], "LandMarkAchieved").front();
    const rapidjson::Value* ok = tagged(*a, "SpriteButton", LandMarkAchieved::TAG_OK_BUTTON);
    if (!ok) {
        return -1;
    }
    tapNode(run, *ok);
    // With stopAt given, the map may come back with that popup still open for the caller to
    // handle.
    backOnMap(run, map, tally, stopAt);
    return found;
}

}  // namespace playthrough
