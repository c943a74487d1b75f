#include "download/ProgressPopup.h"

#include <algorithm>

#include "app/GameManager.h"
#include "engine/action/Actions.h"
#include "engine/nodes/Sprite.h"
#include "net/NetworkHandler.h"
#include "text/LanguageManager.h"
#include "ui/ImageManager.h"
#include "ui/TextBox.h"

namespace {

constexpr char NORMAL_FACE[] = "images/common/character/normal.png";
constexpr char HAPPY_FACE[] = "images/common/character/happy.png";
constexpr char SHADOW[] = "images/common/character/shadow.png";
constexpr char UPDATE_KEY[] = "progress.loading";
const engine::Vec2 FACE_POSITION{0.f, 84.f};
const engine::Vec2 SHADOW_POSITION{0.f, -51.f};
const engine::Vec2 HOP{0.f, 10.f};

engine::RefPtr<engine::FiniteTimeAction> wait() {
    return engine::DelayTime::create(ProgressPopup::STEP);
}
engine::RefPtr<engine::FiniteTimeAction> up() {
    return engine::MoveBy::create(ProgressPopup::STEP, HOP);
}
engine::RefPtr<engine::FiniteTimeAction> down() {
    return engine::MoveBy::create(ProgressPopup::STEP, {0.f, -HOP.y});
}
engine::RefPtr<engine::FiniteTimeAction> show() {
    return engine::Show::create();
}
engine::RefPtr<engine::FiniteTimeAction> hide() {
    return engine::Hide::create();
}
engine::RefPtr<engine::FiniteTimeAction> squash() {
    return engine::ScaleTo::create(ProgressPopup::STEP, 0.7f);
}
engine::RefPtr<engine::FiniteTimeAction> stretch() {
    return engine::ScaleTo::create(ProgressPopup::STEP, 1.f);
}

void loop(engine::Node* node, const std::vector<engine::RefPtr<engine::FiniteTimeAction>>& steps) {
    if (node) {
        node->runAction(engine::RepeatForever::create(engine::Sequence::create(steps)));
    }
}

// The request queue has nothing left to do.
bool requestsIdle() {
    NetworkHandler* handler = NetworkHandler::peekInstance();
    return !handler || (!handler->hasQueue() && handler->getSessionState() == SESSION_READY);
}

}  // namespace

engine::RefPtr<ProgressPopup> ProgressPopup::create(bool autoHide) {
    return engine::createWith(&ProgressPopup::initWithParams, autoHide);
}

bool ProgressPopup::initWithParams(bool hide) {
    if (!BasePopup::init(0, false, TWEEN_NONE, 0.4f, false, engine::Size{})) {
        return false;
    }
    autoHide = hide;
    for (auto [path, tag] :
         {std::pair{NORMAL_FACE, NORMAL_TAG}, std::pair{HAPPY_FACE, HAPPY_TAG}}) {
        if (auto face = ImageManager::getSprite(path)) {
            face->setVisible(false);
            addContent(face, FACE_POSITION.x, FACE_POSITION.y, false, 1);
            face->setTag(tag);
        }
    }
    if (auto shadow = ImageManager::getSprite(SHADOW)) {
        addContent(shadow, SHADOW_POSITION.x, SHADOW_POSITION.y, false, 0);
        shadow->setTag(SHADOW_TAG);
    }
    startHopping();

    fullText = LanguageManager::getInstace()->getText("common_txt_loading");
    const int n = static_cast<int>(fullText.size());
    shownLength = std::max(0, n - 2);
    loadingText =
        TextBox::create(400, 50, "popup_sans_005", 50, ALIGN_CENTER, OVERFLOW_SHRINK, 0, 0);
    if (loadingText) {
        loadingText->setText(fullText.substr(0, static_cast<std::size_t>(shownLength)));
        addContent(loadingText, 0.f, -110.f, false, 1);
        loadingText->setTag(TEXT_TAG);
    }
    elapsed = 0.f;
    schedule([this](float dt) { onUpdateLoading(dt); }, TEXT_INTERVAL, UPDATE_KEY);
    return true;
}

void ProgressPopup::startHopping() {
    loop(getContentByTag(NORMAL_TAG), {show(), wait(), hide(), up(), wait(), show(), down(), hide(),
                                       up(), wait(), show(), down(), wait()});
    loop(getContentByTag(HAPPY_TAG), {hide(), wait(), show(), up(), wait(), hide(), down(), show(),
                                      up(), wait(), hide(), down(), wait()});
    loop(getContentByTag(SHADOW_TAG),
         {wait(), squash(), wait(), stretch(), squash(), wait(), stretch(), wait()});
}

void ProgressPopup::onUpdateLoading(float dt) {
    elapsed += dt;
    const int n = static_cast<int>(fullText.size());
    const int a = shownLength;
    shownLength = (a >= n || a + 1 < n - 2) ? n - 2 : a + 1;
    if (loadingText) {
        const int shown = std::clamp(std::min(n, shownLength), 0, n);
        loadingText->setText(fullText.substr(0, static_cast<std::size_t>(shown)));
    }
    if (autoHide && elapsed > AUTO_HIDE_CHECK) {
        elapsed -= AUTO_HIDE_CHECK;
        if (requestsIdle()) {
            GameManager::getInstance()->hideProgress();
        }
    }
}
