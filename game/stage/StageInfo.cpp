/*
 * Keeps the state of the stage in play: it reads the candidate lists out of the definition's JSON,
 * picks the differences of one step at a time and books finds until the step is empty.
 * onInfoUpdate resets and fills the given step, onSpotIt shrinks the list and raises the
 * completion event, and onNextStep advances and fills again. Picking by chance asks the
 * sprite-frame cache for patches, so the stage's sheet has to be loaded before.
 */
#include "stage/StageInfo.h"

#include <algorithm>
#include <cstdio>

#include <rapidjson/document.h>

#include "app/EventNames.h"
#include "engine/event/EventDispatcher.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "net/JsonUtil.h"
#include "net/StageFiles.h"
#include "text/TimerUtil.h"
#include "ui/CommonUtil.h"

namespace {

const char* const STEP_KEYS[StageInfo::STEP_COUNT] = {"step1_definition", "step2_definition",
                                                      "step3_definition", "step4_definition",
                                                      "step5_definition"};

std::vector<StageInfo::Candidate> readCandidates(const rapidjson::Value& list) {
    std::vector<StageInfo::Candidate> out;
    out.reserve(list.Size());
    for (const auto& c : list.GetArray()) {
        out.push_back({JsonUtil::getStr(c, "id", ""), JsonUtil::getInt(c, "group", 0),
                       JsonUtil::getInt(c, "x", 0), JsonUtil::getInt(c, "y", 0)});
    }
    return out;
}

}  // namespace

engine::RefPtr<StageInfo> StageInfo::create(int stage, const std::string& definition, int step,
                                            bool isLandmark, int playCount) {
    auto info = engine::makeRef<StageInfo>();
    info->onInfoUpdate(stage, definition, step, isLandmark, playCount);
    return info;
}

// Step and landmark flag are set before onUpdate, which builds frame names from them. Text that
// does not parse leaves the lists empty, and then the step has no differences. episode, star and
// playIdx are not touched.
void StageInfo::onInfoUpdate(int stage_, const std::string& definition, int step_, bool isLandmark_,
                             int playCount_) {
    stage = stage_;
    step = step_;
    isLandmark = isLandmark_;
    playCount = playCount_;
    startTime = now();
    items.clear();
    findTimes.clear();
    for (auto& candidates : stepDefinitions) {
        candidates.clear();
    }
    // Set whatever the text holds: the score panel divides by the last one.
    starThresholds = {17, 21, 25};

    rapidjson::Document doc;
    if (JsonUtil::parse(doc, definition) && doc.IsObject()) {
        for (int n = 0; n < STEP_COUNT; ++n) {
            auto it = doc.FindMember(STEP_KEYS[n]);
            if (it != doc.MemberEnd() && it->value.IsArray()) {
                stepDefinitions[n] = readCandidates(it->value);
            }
        }
    }
    onUpdate();
}

void StageInfo::onUpdate() {
    // Step 3 uses list 2; a step outside 2..5 uses list 0.
    const int index = (step >= 2 && step <= STEP_COUNT) ? step - 1 : 0;
    std::vector<Candidate> candidates = std::move(stepDefinitions[index]);
    stepDefinitions[index].clear();
    spotsPerStep = SPOTS_PER_STEP;

    auto toItem = [](Candidate& c) { return StageItem{c.x, c.y, c.group, std::move(c.id)}; };
    // Exactly five candidates are taken as listed, with no chance and no look at the frame cache.
    // Any other number goes to the draw.
    if (candidates.size() == static_cast<std::size_t>(SPOTS_PER_STEP)) {
        for (auto& c : candidates) {
            items.push_back(toItem(c));
        }
        return;
    }

    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // A draw that hits a taken id or one without a frame costs an attempt and leaves the candidate
    // in the list. The limit therefore ends the loop when too few can be used, and the step then
    // has fewer than five differences.
    for (int attempt = 0; attempt < MAX_DRAW_ATTEMPTS && !candidates.empty() &&
                          items.size() < static_cast<std::size_t>(SPOTS_PER_STEP);
         ++attempt) {
        const int r = CommonUtil::getRandom(0, static_cast<int>(candidates.size()) - 1, 0);
        Candidate& c = candidates[r];
        const bool taken = std::any_of(items.begin(), items.end(),
                                       [&](const StageItem& it) { return it.id == c.id; });
        if (taken || !frames->getSpriteFrameByName(getFrameName(c.id))) {
            continue;
        }
        // Taken before the erase, because c refers into candidates.
        items.push_back(toItem(c));
        candidates.erase(candidates.begin() + r);
    }
}

void StageInfo::onNextStep() {
    step += 1;
    items.clear();
    onUpdate();
}

void StageInfo::onSpotIt(const std::string& id) {
    auto it = std::find_if(items.begin(), items.end(),
                           [&](const StageItem& item) { return item.id == id; });
    if (it != items.end()) {
        items.erase(it);
        // Booked before the event below, whose handler counts the finds for the stars.
        findTimes.push_back(static_cast<float>(now() - startTime));
    }
    if (items.empty()) {
        // A landmark ends with its current step, other stages with step 5. The payload is the
        // address of a local, good only during the dispatch.
        int stageOver = (isLandmark || step == STEP_COUNT) ? 1 : 0;
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
            EVENT_STAGE_COMPLETED, &stageOver);
    }
}

std::string StageInfo::getItemHint() const {
    if (items.empty()) {
        return "";
    }
    return items[CommonUtil::getRandom(0, static_cast<int>(items.size()) - 1, 0)].id;
}

std::string StageInfo::getFindTimeList() const {
    std::string out;
    char buf[32];
    for (std::size_t i = 0; i < findTimes.size(); ++i) {
        // Finds at 3 and 7 s give "3.00,7.00".
        std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(findTimes[i]));
        if (i > 0) {
            out += ',';
        }
        out += buf;
    }
    return out;
}

std::string StageInfo::getPlayTime() const {
    return std::to_string(now() - startTime);
}

std::string StageInfo::getFrameName(const std::string& id) const {
    return StageFiles::patchFrame(stage, step, isLandmark, id);
}

std::string StageInfo::getPicturePath() const {
    return StageFiles::stepPicture(episode, stage, step, isLandmark);
}

std::string StageInfo::getSheetPath() const {
    return StageFiles::patchSheet(episode, stage, isLandmark);
}

// The new clock may count from another zero, as StageMain's play time does, so the old start could
// not be compared with it. Find times already booked stay as they are.
void StageInfo::setClock(Clock c) {
    clock = std::move(c);
    startTime = now();
}

std::int64_t StageInfo::now() const {
    return clock ? clock() : TimerUtil::getInstance()->getCurrentTime();
}
