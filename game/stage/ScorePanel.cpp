/*
 * Draws progress towards the last star threshold as a bar, a text and star marks. init() reads the
 * thresholds and the bar's full-size geometry, derives marks from them and then calls onUpdate(),
 * which crops the bar, rewrites the text and may add a star. starsShown is both the number of
 * thresholds passed so far and the index of the next threshold and mark, so stars appear in order.
 */
#include "stage/ScorePanel.h"

#include <algorithm>

#include "app/GameManager.h"
#include "engine/action/Actions.h"
#include "engine/nodes/Sprite.h"
#include "stage/StageSheet.h"
#include "ui/ImageManager.h"
#include "ui/TextBox.h"

engine::RefPtr<ScorePanel> ScorePanel::create() {
    auto panel = engine::makeRef<ScorePanel>();
    return panel->init() ? panel : nullptr;
}

bool ScorePanel::init() {
    if (!engine::Node::init()) {
        return false;
    }
    setName("score_panel");
    if (const StageInfo* info = GameManager::getInstance()->getStageInfo()) {
        thresholds = info->starThresholds;
    }
    // A zero last threshold would divide by zero below.
    thresholds[2] = std::max(thresholds[2], 1);
    float bgWidth = 0.f;
    if (auto bg = StageSheet::getSprite("images/stage/score_bg.png")) {
        bg->setPosition(0.f, 8.f);
        bgWidth = bg->getContentSize().width;
        addChild(bg);
    }
    // Without a background image this is 0.
    const float left = -bgWidth / 2.f;
    scoreText = TextBox::create(120, 35, "ui_sans_005", 32, ALIGN_RIGHT, OVERFLOW_SHRINK, 0, 0);
    scoreText->setName("score_text");
    scoreText->setPosition(left - 90.f, 8.f);
    if (auto icon = StageSheet::getSprite("images/popup/stage/icon_point.png")) {
        icon->setScale(0.8f);
        scoreText->addLeftIcon(icon, 5, -2);
    }
    addChild(scoreText);
    bar = StageSheet::getSprite("images/stage/score_bar.png");
    if (!bar) {
        bar = engine::Sprite::create();
    }
    // Origin and width are taken before onUpdate() first crops the bar.
    barOrigin = bar->getTextureRect().origin;
    const float barWidth = bar->getContentSize().width;
    bar->setAnchorPoint({0.f, 0.5f});
    bar->setPosition(left, 8.f);
    addChild(bar);

    const float t3 = static_cast<float>(thresholds[2]);
    // With a bar 300 wide, left = -150 and thresholds 5, 10 and 20, the marks fall at -75, 0 and
    // 150.
    marks = {barWidth * static_cast<float>(thresholds[0]) / t3 + left,
             barWidth * static_cast<float>(thresholds[1]) / t3 + left, barWidth + left};
    for (int k = 0; k < 3; ++k) {
        if (k < 2) {
            if (auto divider = StageSheet::getSprite("images/stage/bar.png")) {
                divider->setPosition(marks[k], 8.f);
                addChild(divider);
            }
        }
        if (auto star = StageSheet::getSprite("images/stage/star_bg.png")) {
            star->setPosition(marks[k], -7.f);
            addChild(star);
        }
    }
    starsShown = 0;
    onUpdate();
    return true;
}

void ScorePanel::onUpdate() {
    const StageInfo* info = GameManager::getInstance()->getStageInfo();
    const int finds = info ? info->getFindCount() : 0;
    const int t3 = thresholds[2];
    // Finds are capped at t3 for the bar: 5 of 20 shows a quarter of BAR_PIXELS, 25 shows all of
    // it. The text below isn't capped.
    bar->setTextureRect(
        {barOrigin.x, barOrigin.y,
         BAR_PIXELS * static_cast<float>(std::min(finds, t3)) / static_cast<float>(t3), 24.f});
    scoreText->setText(std::to_string(finds) + "/" + std::to_string(t3));
    // One call adds at most one star, so passing two thresholds together takes two calls.
    if (starsShown < 3 && finds >= thresholds[starsShown]) {
        if (auto star = StageSheet::getSprite("images/stage/icon_star.png")) {
            star->setName("star_" + std::to_string(starsShown + 1));
            star->setPosition(marks[starsShown], -7.f);
            star->setScale(3.f);
            star->setVisible(false);
            star->runAction(engine::Sequence::create(
                engine::Show::create(),
                engine::EaseBackInOut::create(engine::ScaleTo::create(0.4f, 1.f))));
            addChild(star);
        }
        // Advances even if the sprite was missing, so the next call looks at the next threshold.
        starsShown += 1;
    }
}
