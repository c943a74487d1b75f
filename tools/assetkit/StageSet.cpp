/*
 * Turns a stage or landmark number into picture files and the JSON text that describes their
 * patches. The number gives the city and the folder; writeStage and writeLandmark fill a StepPlan
 * from it, let StageBuilder paint, write the JPEGs and hand the patches to SheetWriter as one
 * sheet. stageFiles and landmarkFiles build the matching paths without painting, so a change of
 * naming has to be made on both sides.
 */
#include "assetkit/StageSet.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <filesystem>

#include "assetkit/CityCatalog.h"
#include "assetkit/CityLook.h"
#include "assetkit/Rng.h"
#include "assetkit/SheetWriter.h"
#include "assetkit/StageBuilder.h"

namespace assetkit {

namespace fs = std::filesystem;

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

// Writes just the array, so the caller must have written its key first. The id is also part of the
// frame name in the sheet, which ties the two together. The group is the number of the Thing
// enumerator, so reordering that enum changes the output.
void writeCandidates(Writer& w, const std::vector<Patch>& patches) {
    w.StartArray();
    for (const Patch& p : patches) {
        w.StartObject();
        w.Key("id");
        w.String(p.id.c_str());
        w.Key("group");
        w.Int(p.group);
        w.Key("x");
        w.Int(p.x);
        w.Key("y");
        w.Int(p.y);
        w.EndObject();
    }
    w.EndArray();
}

// The curve over the game: the first city changes whole things, each later city asks for
// smaller and subtler ones, and a city's landmark stages ask the most of it.
double stageDifficulty(int stage) {
    int city = StageSet::cityOfStage(stage);
    // Stage 1 gives 0 and stage 480 gives 0.85 + 0.1 = 0.95. The second term climbs within a city
    // and starts over in the next: stage 20 has 0.1, stage 21 about 0.04.
    return std::clamp((city - 1) / 23.0 * 0.85 + ((stage - 1) % 20) / 19.0 * 0.1, 0.0, 1.0);
}

double landmarkDifficulty(int landmark) {
    int city = StageSet::cityOfLandmark(landmark);
    // Lies 0.05 above the last stage of the same city: 0.15 for city 1, 1.0 for city 24.
    return std::clamp((city - 1) / 23.0 * 0.85 + 0.15, 0.0, 1.0);
}

int candidateCount(uint64_t seed, const std::string& key) {
    // The count has a key of its own, so drawing it leaves the random numbers of the painting
    // untouched.
    Rng rng = Rng::forKey(seed, "count/" + key);
    // About a third of the steps hold exactly five, so both drawing paths are used.
    return rng.chance(0.3) ? 5 : rng.intRange(6, 8);
}

}  // namespace

std::string StageSet::ep3(int episode) {
    // Pads by keeping the last three digits: 7 becomes "0007", then "007". A number above 999
    // would lose its front digits.
    std::string s = "000" + std::to_string(episode);
    return s.substr(s.size() - 3);
}

std::string StageSet::stage4(int stage) {
    std::string s = "0000" + std::to_string(stage);
    return s.substr(s.size() - 4);
}

std::vector<std::string> StageSet::stageFiles(int stage) {
    std::string dir = ep3(cityOfStage(stage)) + "/" + stage4(stage) + "/";
    std::vector<std::string> out;
    for (int s = 1; s <= 5; ++s) {
        out.push_back(dir + "bg_0" + std::to_string(s) + ".jpg");
    }
    out.push_back(dir + "spot.plist");
    out.push_back(dir + "spot.png");
    return out;
}

std::vector<std::string> StageSet::landmarkFiles(int landmark) {
    // A city's landmarks share one folder, so the number in the file names keeps them apart:
    // landmark 5 gives "002/landmark/bg_0005.jpg".
    std::string dir = ep3(cityOfLandmark(landmark)) + "/landmark/";
    return {dir + "bg_" + stage4(landmark) + ".jpg", dir + stage4(landmark) + ".plist",
            dir + stage4(landmark) + ".png"};
}

std::string StageSet::writeStage(const std::string& root, int stage, uint64_t seed) {
    const City& city = CityCatalog::city(cityOfStage(stage));
    std::string dir = root + "/" + ep3(city.number) + "/" + stage4(stage);
    fs::create_directories(dir);
    std::vector<StepPicture> steps;
    // Must not be empty, as its size is the divisor when the place is picked below.
    const std::vector<SceneKind>& places = CityLooks::of(city.number).places;
    for (int s = 1; s <= 5; ++s) {
        std::string key = "stage/" + std::to_string(stage) + "/" + std::to_string(s);
        StepPlan plan;
        // Picks among the city's own four landmarks: stage 21, step 1 gives 4 + 1 + 22 % 4 = 7,
        // within 5 to 8 for city 2. Steps 1 to 4 show four different ones and step 5 repeats the
        // first.
        plan.landmark = (city.number - 1) * 4 + 1 + (stage + s) % 4;
        // Each step of a stage shows another of the city's places.
        plan.kind = places[static_cast<size_t>(stage * 2 + s) % places.size()];
        plan.difficulty = stageDifficulty(stage);
        plan.count = candidateCount(seed, key);
        steps.push_back(StageBuilder::buildStep(city, plan, seed, key));
        Image::writeBytes(dir + "/bg_0" + std::to_string(s) + ".jpg", steps.back().jpeg);
    }
    // The frames point at images inside `steps`, so that vector must be complete before this loop
    // and outlive the sheet writing.
    std::vector<SheetFrame> frames;
    for (int s = 1; s <= 5; ++s) {
        for (const Patch& p : steps[static_cast<size_t>(s - 1)].patches) {
            // Ids are unique only within a step; the prefix, as in "01/", separates equal ids of
            // different steps.
            frames.push_back({"0" + std::to_string(s) + "/" + p.id + ".png", &p.image});
        }
    }
    SheetWriter::write(dir, "spot", frames);

    rapidjson::StringBuffer buf;
    Writer w(buf);
    w.StartObject();
    for (int s = 1; s <= 5; ++s) {
        w.Key(("step" + std::to_string(s) + "_definition").c_str());
        writeCandidates(w, steps[static_cast<size_t>(s - 1)].patches);
    }
    w.EndObject();
    return buf.GetString();
}

std::string StageSet::writeLandmark(const std::string& root, int landmark, uint64_t seed) {
    const City& city = CityCatalog::city(cityOfLandmark(landmark));
    const Landmark& lm = CityCatalog::landmark(landmark);
    std::string dir = root + "/" + ep3(city.number) + "/landmark";
    fs::create_directories(dir);
    std::string key = "landmark/" + std::to_string(landmark);
    StepPlan plan;
    plan.landmark = landmark;
    plan.kind = SceneKind::Plaza;
    plan.difficulty = landmarkDifficulty(landmark);
    plan.count = candidateCount(seed, key);
    StepPicture step = StageBuilder::buildStep(city, plan, seed, key);
    Image::writeBytes(dir + "/bg_" + stage4(landmark) + ".jpg", step.jpeg);
    std::vector<SheetFrame> frames;
    for (const Patch& p : step.patches) {
        frames.push_back({stage4(landmark) + "/" + p.id + ".png", &p.image});
    }
    SheetWriter::write(dir, stage4(landmark), frames);

    rapidjson::StringBuffer buf;
    Writer w(buf);
    w.StartObject();
    w.Key("step1_definition");
    writeCandidates(w, step.patches);
    // Names are matched to languages by position, so both lists must keep the same order and
    // length.
    for (size_t i = 0; i < kLanguages.size(); ++i) {
        w.Key(kLanguages[i]);
        w.String(lm.names[i].c_str());
    }
    w.EndObject();
    return buf.GetString();
}

}  // namespace assetkit
