/*
 * Reads script-mode dumps, which are JSON trees of nodes, and turns what they show into touches
 * sent to a SteeredRun. Playing a stage is a cycle: take a dump, get past a guide if one is up,
 * work out the remaining spots, tap the first, wait, and dump again, because a find changes the
 * picture. The searches return pointers into the dump's document, so they hold only until it is
 * parsed again or destroyed.
 */
#include "StagePlay.h"

#include <fstream>
#include <regex>
#include <sstream>

#include "episode/EpisodeMap.h"

namespace stageplay {

// Only ".png" entries with whole numbers and the keys frame, offset and rotated in that order are
// matched; others are passed over. An unreadable file gives an empty map, which makes ready()
// false.
std::map<std::string, Frame> readFrames(const std::string& plistPath) {
    std::ifstream in(plistPath);
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    std::map<std::string, Frame> frames;
    const std::regex entry(
        R"(<key>([^<]+\.png)</key>\s*<dict>\s*<key>frame</key>\s*<string>\{\{(\d+),(\d+)\},\{(\d+),(\d+)\}\}</string>\s*<key>offset</key>\s*<string>[^<]*</string>\s*<key>rotated</key>\s*<(true|false)/>)");
    for (auto it = std::sregex_iterator(s.begin(), s.end(), entry); it != std::sregex_iterator();
         ++it) {
        const std::smatch& m = *it;
        frames[m[1]] = {std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[5]),
                        m[6] == "true"};
    }
    return frames;
}

// Depth first, the first match wins. Visited nodes need a "children" array, even an empty one;
// findClass does without it.
const rapidjson::Value* findNamed(const rapidjson::Value& node, const std::string& name) {
    if (node.HasMember("name") && node["name"].GetString() == name) {
        return &node;
    }
    for (const auto& child : node["children"].GetArray()) {
        if (const rapidjson::Value* found = findNamed(child, name)) {
            return found;
        }
    }
    return nullptr;
}

StagePlay::StagePlay(const std::string& resources)
    : frames(readFrames(resources + "/images/stageimg/001/0001/spot.plist")),
      sheet(engine::Image::createFromFile(resources + "/images/stageimg/001/0001/spot.png")) {}

std::vector<Spot> StagePlay::spots(const rapidjson::Value& scene, int step) const {
    std::vector<Spot> out;
    const rapidjson::Value* right = findNamed(scene, "right_screen");
    const rapidjson::Value* hits = right ? findNamed(*right, "hit_layer") : nullptr;
    if (!hits) {
        return out;
    }
    for (const auto& hit : (*hits)["children"].GetArray()) {
        const std::string id = hit["name"].GetString();
        // Patches are filed by step: a hit named "a" in step 2 is looked up as "02/a.png".
        auto f = frames.find("0" + std::to_string(step) + "/" + id + ".png");
        // The scan below reads the frame upright, so a rotated one cannot be used.
        if (f == frames.end() || f->second.rotated) {
            continue;
        }
        const auto& b = hit["bounds"].GetArray();
        const double bx = b[0].GetDouble(), by = b[1].GetDouble();
        const double bw = b[2].GetDouble(), bh = b[3].GetDouble();
        const Frame& fr = f->second;
        int best = -1;
        int bestX = 0, bestY = 0;
        for (int py = 0; py < fr.h; ++py) {
            for (int px = 0; px < fr.w; ++px) {
                // Only fully opaque pixels qualify, which keeps the touch off the patch's soft or
                // empty edges.
                if (sheet->getPixel(fr.x + px, fr.y + py).a < 255) {
                    continue;
                }
                // Squared distance from the centre in doubled coordinates, which keeps it in whole
                // numbers even for odd sizes. On a tie the pixel scanned first stays.
                const int d = (2 * px - fr.w) * (2 * px - fr.w) + (2 * py - fr.h) * (2 * py - fr.h);
                if (best < 0 || d < best) {
                    best = d;
                    bestX = px;
                    bestY = py;
                }
            }
        }
        if (best >= 0) {
            // Scales the pixel's middle to the node's bounds and flips y, since image rows run
            // down while y runs up. A 40x20 patch shown at 20x10, with pixel 20, 10 chosen, is
            // touched at bx + 10.25, by + 4.75.
            out.push_back(
                {id, bx + (bestX + 0.5) * bw / fr.w, by + bh - (bestY + 0.5) * bh / fr.h});
        }
    }
    return out;
}

rapidjson::Document parse(const std::string& line) {
    rapidjson::Document doc;
    doc.Parse(line.c_str());
    return doc;
}

// The result is a new dump even if no guide was up, so callers should drop pointers into the old
// one.
rapidjson::Document passMapGuide(SteeredRun& run, const rapidjson::Document& map) {
    if (map.IsObject() && !findClass(map["scene"], "GameTutorial").empty() &&
        tapFirstStage(run, map)) {
        run.send("wait 1.5");
        run.send("key back");
        run.send("wait 1");
    }
    return parse(run.dump());
}

// Gives -1 for a dump that did not parse or names no scene, so comparisons with a real scene
// simply fail.
int sceneType(const rapidjson::Document& doc) {
    return doc.IsObject() && doc.HasMember("sceneType") ? doc["sceneType"].GetInt() : -1;
}

// Visibility is not considered: text on a hidden node counts too.
bool holdsText(const rapidjson::Value& node, const std::string& text) {
    if (node.HasMember("text") && node["text"].GetString() == text) {
        return true;
    }
    for (const auto& child : node["children"].GetArray()) {
        if (holdsText(child, text)) {
            return true;
        }
    }
    return false;
}

std::vector<const rapidjson::Value*> findClass(const rapidjson::Value& node,
                                               const std::string& cls) {
    std::vector<const rapidjson::Value*> out;
    if (node.HasMember("class") && node["class"].GetString() == cls) {
        out.push_back(&node);
    }
    if (node.HasMember("children")) {
        for (const auto& child : node["children"].GetArray()) {
            for (const rapidjson::Value* found : findClass(child, cls)) {
                out.push_back(found);
            }
        }
    }
    return out;
}

bool passGuide(SteeredRun& run, const rapidjson::Document& scene) {
    const std::vector<const rapidjson::Value*> guides = findClass(scene["scene"], "GameTutorial");
    if (guides.empty()) {
        return false;
    }
    // Its box's button, as a player goes on through the guide.
    for (const rapidjson::Value* button : findClass(*guides.front(), "SpriteButton")) {
        const auto& b = (*button)["bounds"].GetArray();
        run.send("tap " + std::to_string(b[0].GetDouble() + b[2].GetDouble() / 2) + " " +
                 std::to_string(b[1].GetDouble() + b[3].GetDouble() / 2));
        run.send("wait 0.5");
        return true;
    }
    return false;
}

int playAllSteps(SteeredRun& run, const StagePlay& play, double gap) {
    int found = 0;
    for (int step = 1; step <= 5; ++step) {
        // The limit keeps a spot that stays after its tap from holding the loop forever. Guide
        // taps use up attempts too.
        for (int attempt = 0; attempt < 12; ++attempt) {
            rapidjson::Document scene = parse(run.dump());
            // Once the stage is no longer on screen, the count so far is returned without going
            // through the remaining steps.
            if (sceneType(scene) != 4) {
                return found;
            }
            if (passGuide(run, scene)) {
                continue;
            }
            std::vector<Spot> spots = play.spots(scene["scene"], step);
            // No spot left means the step is done.
            if (spots.empty()) {
                break;
            }
            run.send("tap " + std::to_string(spots[0].x) + " " + std::to_string(spots[0].y));
            run.send("wait " + std::to_string(gap));
            ++found;
        }
        // The shutter closes on the step and opens on the next pair.
        run.send("wait 3.5");
    }
    return found;
}

bool tapFirstStage(SteeredRun& run, const rapidjson::Document& map) {
    for (const rapidjson::Value* block : findClass(map["scene"], "StageBlock")) {
        // Markers carry their stage number as tag. If stage 1's is missing, nothing is touched and
        // the answer is false.
        if ((*block)["tag"].GetInt() == 1) {
            tapNode(run, *block);
            return true;
        }
    }
    return false;
}

}  // namespace stageplay
