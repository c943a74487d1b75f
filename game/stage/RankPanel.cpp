/*
 * Keeps a sorted row of participants up to date from two sources: a timer that replays points
 * against elapsed match time, and EVENT_SPOT_IT for the player's own entry. Both paths change
 * points first, then sort rows, then renumber and slide them, because rank and slide target come
 * from the index in rows. init() builds the rows before onEnter() starts either source.
 */
#include "stage/RankPanel.h"

#include <algorithm>

#include "app/EventNames.h"
#include "app/GameManager.h"
#include "engine/action/Actions.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/scene/Director.h"
#include "stage/StageMain.h"
#include "stage/UserRankItem.h"

engine::RefPtr<RankPanel> RankPanel::create() {
    auto panel = engine::makeRef<RankPanel>();
    return panel->init() ? panel : nullptr;
}

bool RankPanel::init() {
    if (!engine::Node::init()) {
        return false;
    }
    setName("rank_panel");
    GameManager* gm = GameManager::getInstance();
    count = gm->getTotalUserList();
    rows.clear();
    const auto list = gm->getMatchList();
    for (int k = 0; k < count; ++k) {
        auto row = UserRankItem::create(list[k]);
        if (!row) {
            continue;
        }
        // Uses k rather than the number of rows made, so a skipped row leaves a gap until the
        // first rearrangement.
        row->setPosition(rowX(k), 0.f);
        addChild(row);
        rows.push_back(row);
    }
    return true;
}

float RankPanel::rowX(int position) const {
    // With four participants the rows sit at 0, 165, 330 and 495.
    return static_cast<float>(position + count - 4) * ROW_SPACING;
}

void RankPanel::onEnter() {
    engine::Node::onEnter();
    auto listener = engine::EventListenerCustom::create(
        EVENT_SPOT_IT, [this](engine::EventCustom*) { onSpotItHandler(); });
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, this);
    schedule([this](float dt) { onUpdatePoint(dt); }, TICK, "rank_replay");
}

void RankPanel::onUpdatePoint(float dt) {
    // Time stands still in other modes, so the replay resumes where it stopped.
    if (StageMain::m_GameMode != StageMain::GAME_MODE_PLAY &&
        StageMain::m_GameMode != StageMain::GAME_MODE_LOCK) {
        return;
    }
    elapsed += dt;
    // The fraction is dropped: 1.9 elapsed counts as 1.
    const int seconds = static_cast<int>(elapsed);
    bool changed = false;
    for (const auto& row : rows) {
        // updatePoint() stands left of || so that it still runs once changed is already true.
        changed = row->updatePoint(seconds) || changed;
        // The first to finish ends the match; nobody else finishes after it.
        if (StageMain::m_GameMode == StageMain::GAME_MODE_END) {
            break;
        }
    }
    if (changed) {
        sortRows();
        onRankArrage();
    }
}

void RankPanel::onSpotItHandler() {
    for (const auto& row : rows) {
        if (GameManager::isMyEntry(row->getInfo())) {
            row->updateMyPoint();
        }
    }
    sortRows();
    onRankArrage();
}

bool RankPanel::onSort(const UserRankItem* a, const UserRankItem* b) {
    return GameManager::onSortPoint(a->getInfo(), b->getInfo());
}

void RankPanel::sortRows() {
    std::sort(rows.begin(), rows.end(),
              [](const auto& a, const auto& b) { return onSort(a.get(), b.get()); });
}

void RankPanel::onRankArrage() {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        UserRankItem* row = rows[i];
        row->updateRank(static_cast<int>(i) + 1);
        // A slide still under way would compete with the new one; MoveTo has an absolute target,
        // so it can start from any point.
        row->stopAllActions();
        row->runAction(
            engine::MoveTo::create(0.3f, {rowX(static_cast<int>(i)), row->getPositionY()}));
    }
}
