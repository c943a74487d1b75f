// A stage played from the title screen as a player would: Play, the map, stage 1's marker,
// then every difference of all five steps touched on one of its drawn pixels, back to the
// map. The test reads each dump and decides where to touch from the generated patch sheet.

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "HostTestSupport.h"
#include "SteeredRun.h"
#include "engine/render/Image.h"

namespace {

struct Frame {
    int x = 0, y = 0, w = 0, h = 0;
    bool rotated = false;
};

// The frames of a sprite sheet description, by name.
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

struct Spot {
    std::string id;
    double x = 0, y = 0;
};

class StagePlay {
  public:
    explicit StagePlay(const std::string& resources)
        : frames(readFrames(resources + "/images/stageimg/001/0001/spot.plist")),
          sheet(engine::Image::createFromFile(resources + "/images/stageimg/001/0001/spot.png")) {}

    bool ready() const { return !frames.empty() && sheet; }

    // Where to touch each difference left on the right picture: a drawn pixel of its patch,
    // as near the patch's centre as one is.
    std::vector<Spot> spots(const rapidjson::Value& scene, int step) const {
        std::vector<Spot> out;
        const rapidjson::Value* right = findNamed(scene, "right_screen");
        const rapidjson::Value* hits = right ? findNamed(*right, "hit_layer") : nullptr;
        if (!hits) {
            return out;
        }
        for (const auto& hit : (*hits)["children"].GetArray()) {
            const std::string id = hit["name"].GetString();
            auto f = frames.find("0" + std::to_string(step) + "/" + id + ".png");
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
                    if (sheet->getPixel(fr.x + px, fr.y + py).a < 255) {
                        continue;
                    }
                    const int d =
                        (2 * px - fr.w) * (2 * px - fr.w) + (2 * py - fr.h) * (2 * py - fr.h);
                    if (best < 0 || d < best) {
                        best = d;
                        bestX = px;
                        bestY = py;
                    }
                }
            }
            if (best >= 0) {
                out.push_back(
                    {id, bx + (bestX + 0.5) * bw / fr.w, by + bh - (bestY + 0.5) * bh / fr.h});
            }
        }
        return out;
    }

  private:
    std::map<std::string, Frame> frames;
    engine::RefPtr<engine::Image> sheet;
};

rapidjson::Document parse(const std::string& line) {
    rapidjson::Document doc;
    doc.Parse(line.c_str());
    return doc;
}

int sceneType(const rapidjson::Document& doc) {
    return doc.IsObject() && doc.HasMember("sceneType") ? doc["sceneType"].GetInt() : -1;
}

}  // namespace

TEST(PlayStageEndToEndTest, StageOneIsPlayedToTheEndByTouchingEveryDifference) {
    StagePlay play(GG_TEST_RESOURCE_DIR);
    ASSERT_TRUE(play.ready()) << "no patch sheet under " << GG_TEST_RESOURCE_DIR;
    TempFolder dir;
    SteeredRun run(dir);
    ASSERT_TRUE(run.started());
    run.send("wait-until scene 2 20");
    run.send("tap-text Play");
    run.send("wait-until scene 3 90");
    run.send("wait 2");
    rapidjson::Document map = parse(run.dump());
    ASSERT_EQ(sceneType(map), 3) << run.errors();

    // Stage 1's marker on the map.
    const rapidjson::Value* block = nullptr;
    std::vector<const rapidjson::Value*> todo = {&map["scene"]};
    while (!todo.empty() && !block) {
        const rapidjson::Value* n = todo.back();
        todo.pop_back();
        if (std::string((*n)["class"].GetString()) == "StageBlock" && (*n)["tag"].GetInt() == 1) {
            block = n;
        }
        for (const auto& c : (*n)["children"].GetArray()) {
            todo.push_back(&c);
        }
    }
    ASSERT_NE(block, nullptr);
    const auto& at = (*block)["bounds"].GetArray();
    run.send("tap " + std::to_string(at[0].GetDouble()) + " " + std::to_string(at[1].GetDouble()));
    run.send("wait-until scene 4 30");
    run.send("wait 2");

    int found = 0;
    for (int step = 1; step <= 5; ++step) {
        SCOPED_TRACE(step);
        for (int attempt = 0; attempt < 12; ++attempt) {
            rapidjson::Document scene = parse(run.dump());
            ASSERT_EQ(sceneType(scene), 4) << run.errors();
            std::vector<Spot> spots = play.spots(scene["scene"], step);
            if (spots.empty()) {
                break;
            }
            run.send("tap " + std::to_string(spots[0].x) + " " + std::to_string(spots[0].y));
            run.send("wait 0.1");
            ++found;
        }
        // The shutter closes on the step and opens on the next pair.
        run.send("wait 3.5");
    }
    EXPECT_EQ(found, 25);
    run.send("wait-until scene 3 30");
    rapidjson::Document back = parse(run.dump());
    EXPECT_EQ(sceneType(back), 3) << run.errors();
    EXPECT_EQ(run.finish(), 0) << run.errors();
}
