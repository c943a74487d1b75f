/*
 * Builds the panel once off the right edge, then slides it in and out by flipping one open flag.
 * The end of a slide drives the rest: moveComplete hides the dim layer after closing, or after
 * opening builds the player's own entry and sends the request, whose answer fills the scrolling
 * list. The loaded flag is set only once an answer holds the ranking member, so a failed request
 * is repeated at the next opening. Touch handling, last week's podium and the countdown start in
 * onEnter, which needs the panel and countdown that init made.
 */
#include "episode/LeaderBoard.h"

#include <rapidjson/document.h>

#include <iterator>
#include <string>

#include "app/GameConfig.h"
#include "app/GameManager.h"
#include "data/UserInfo.h"
#include "engine/action/Actions.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/Touch.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "episode/LeaderBoardItem.h"
#include "episode/PlayerPhoto.h"
#include "net/JsonUtil.h"
#include "net/NetworkHandler.h"
#include "net/NetworkRequest.h"
#include "net/ServerCommand.h"
#include "text/StringUtil.h"
#include "ui/ImageManager.h"
#include "ui/ListScrollView.h"
#include "ui/SpriteButton.h"

namespace {

constexpr char STAND_BY[] = "images/common/icon/profile2.png";
constexpr char PODIUM_FRAME[] = "images/panels/last_photo_cbg.png";
// Where last week's top three stand in the panel.
const engine::Vec2 PODIUM[] = {{150.f, 61.f}, {70.f, 52.f}, {230.f, 51.f}};

engine::RefPtr<TextBox> title(const char* code, float y) {
    auto text = TextBox::create(250, 50, "ui_arial_011", 20, ALIGN_CENTER, OVERFLOW_SHRINK, 0, 0);
    text->setCode(code);
    text->setPosition(150.f, y);
    return text;
}

}  // namespace

engine::RefPtr<LeaderBoard> LeaderBoard::create() {
    auto board = engine::makeRef<LeaderBoard>();
    return board->init() ? board : nullptr;
}

float LeaderBoard::screenWidth() const {
    return static_cast<float>(GameConfig::getInstance()->getWidth());
}

float LeaderBoard::safeLeft() const {
    return engine::Director::getInstance()->getVisibleOrigin().x;
}

bool LeaderBoard::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    GameConfig* config = GameConfig::getInstance();
    const engine::Size screen{static_cast<float>(config->getWidth()),
                              static_cast<float>(config->getHeight())};
    setContentSize(screen);
    // Alpha 102 of 255 darkens the map by 40 percent.
    dimLayer = engine::LayerColor::create({0, 0, 0, 102}, screen.width, screen.height);
    dimLayer->setVisible(false);
    addChild(dimLayer, 0);

    panel = engine::Node::create();
    // This is the same x that onOpen slides to when closing, so the first opening starts from the
    // closed position.
    panel->setPosition(screen.width, 0.f);
    addChild(panel, 1);
    if (auto column = ImageManager::getSprite("images/panels/cbg_rank.png")) {
        column->setPosition(150.f, 320.f);
        panel->addChild(column);
    }
    if (auto podium = ImageManager::getSprite("images/panels/cbg_last_rank.png")) {
        podium->setPosition(150.f, 84.f);
        panel->addChild(podium);
    }
    panel->addChild(title("popup_title_weekly_tournament", 572.f));
    panel->addChild(title("popup_title_weekly_prev_ranking", 162.f));
    countdown = TextBox::create(250, 50, "ui_arial_012", 20, ALIGN_CENTER, OVERFLOW_SHRINK, 0, 0);
    // The text must be set here, because update leaves it alone until the last two days of the
    // week.
    countdown->setText(
        StringUtil::getUnlimitedTimeString(UserInfo::getInstance()->getWeeklySeconds()));
    countdown->setPosition(150.f, 548.f);
    panel->addChild(countdown);
    if (auto close = SpriteButton::create("images/common/btn/btn_x.png")) {
        close->setPosition(290.f, 600.f);
        // onOpen is a toggle, so the same call that opens the panel closes it here.
        close->setClickHandler([this](void*) { onOpen(); });
        panel->addChild(close, 5);
    }
    return true;
}

void LeaderBoard::onEnter() {
    engine::Layer::onEnter();
    // A node can enter a scene more than once; without this guard a second entry would add another
    // touch listener and a second set of podium nodes.
    if (listening) {
        return;
    }
    listening = true;
    auto listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        return onTouchBegan(touch);
    };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) { onTouchEnded(touch); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, this);

    const auto& last = UserInfo::getInstance()->getLastRankList();
    // The list may hold fewer than three players, which leaves podium places empty; entries past
    // the third are ignored.
    for (std::size_t i = 0; i < last.size() && i < std::size(PODIUM); ++i) {
        if (auto top = getCreateTopRank(static_cast<int>(i) + 1, *last[i])) {
            top->setPosition(PODIUM[i]);
            panel->addChild(top, 2, TAG_FIRST_TOP_RANK + static_cast<int>(i));
        }
    }
    scheduleUpdate();
}

void LeaderBoard::update(float) {
    const int seconds = UserInfo::getInstance()->getWeeklySeconds();
    // A negative count, or more than 172799 seconds, leaves the last text standing, and a closed
    // panel is not refreshed.
    if (open && seconds >= 0 && seconds <= LAST_HOURS_SECONDS) {
        countdown->setText(StringUtil::getUnlimitedTimeString(seconds));
    }
}

void LeaderBoard::onOpen() {
    // A call during a slide changes nothing, so open agrees with the direction of the running move
    // and two moves never compete for the panel.
    if (panel->getNumberOfRunningActions() == 0) {
        open = !open;
        // The open position also clears the visible origin's inset and is cut to a whole number: a
        // screen 1136 wide with an inset of 44 gives 1136 - (44 + 320) = 772.
        const float target =
            open ? static_cast<float>(static_cast<int>(screenWidth() - (safeLeft() + PANEL_WIDTH)))
                 : screenWidth();
        panel->runAction(engine::Sequence::create(
            engine::MoveTo::create(SLIDE_TIME, {target, panel->getPositionY()}),
            engine::CallFunc::create([this] { moveComplete(); })));
    }
    // The dimming appears as soon as the panel starts to open, but goes only in moveComplete, when
    // the closing slide has ended.
    if (open) {
        dimLayer->setVisible(true);
    }
}

void LeaderBoard::moveComplete() {
    // The limit lies 10 units right of the open position, so a panel resting at the screen's edge
    // passes as closed: with width 1136 and no inset, 1136 is greater than 826.
    if (!open && panel->getPositionX() > screenWidth() - (safeLeft() + 310.f)) {
        dimLayer->setVisible(false);
        return;
    }
    if (loaded) {
        return;
    }
    // The player's own entry comes from local data, so it shows before the answer arrives and even
    // if the request fails.
    onMyLeaderBoard();
    getLeaderBoard();
}

void LeaderBoard::onMyLeaderBoard() {
    // A repeated opening after a failed request comes here again; removing the old entry first
    // keeps two from lying on each other.
    panel->removeChildByTag(TAG_MY_ENTRY);
    UserInfo* user = UserInfo::getInstance();
    auto entry = engine::Node::create();
    entry->setPosition(150.f, 503.f);
    if (auto plate = ImageManager::getSprite("images/panels/cbg_mylist.png")) {
        plate->setPosition(0.f, 1.f);
        entry->addChild(plate);
    }
    if (auto name = LeaderBoardItem::nameLabel(user->getUserName(), 160.f)) {
        name->setPosition(-50.f, 2.f);
        entry->addChild(name, 1);
    }
    auto points = TextBox::create(80, 35, "ui_arial_001", 20, ALIGN_RIGHT, OVERFLOW_SHRINK, 0, 0);
    points->setText(std::to_string(user->getScore()));
    if (auto icon = ImageManager::getSprite("images/popup/stage/icon_point.png")) {
        icon->setScale(0.8f);
        points->addIcon(icon, 5, true);
    }
    points->setPosition(42.f, 2.f);
    entry->addChild(points, 1);
    panel->addChild(entry, 2, TAG_MY_ENTRY);
}

void LeaderBoard::getLeaderBoard() {
    GameManager::getInstance()->showProgress(false);
    NetworkHandler::getInstance()->sendRequest(
        // The answer may come after the scene has gone; the board waits for it.
        ServerCommand::getLeaderBoard(
            [self = engine::RefPtr<LeaderBoard>(this)](bool ok, rapidjson::Document& answer) {
                self->onLeaderBoardList(ok, answer);
            }));
}

// The progress display is taken down before any check, so that a failure doesn't leave it on
// screen.
void LeaderBoard::onLeaderBoardList(bool ok, rapidjson::Document& answer) {
    GameManager::getInstance()->hideProgress();
    if (!ok) {
        return;
    }
    // The lookup needs exactly this spelling. If the member is absent, loaded stays false and the
    // next opening asks again.
    const rapidjson::Value* rows = JsonUtil::findMember(answer, "leaderbaord");
    if (!rows) {
        return;
    }
    // Set before the count is looked at: an empty ranking, or a value that is no array, also
    // counts as answered and is not requested again.
    loaded = true;
    const int count = rows->IsArray() ? static_cast<int>(rows->Size()) : 0;
    if (count == 0) {
        return;
    }
    panel->removeChildByTag(TAG_LIST);
    auto list = ListScrollView::create(265, LIST_HEIGHT, ROW_HEIGHT, count, 1, 1, 3);
    // The content is at least as tall as the window, so a short ranking hangs from the top: 4 rows
    // give 300 rather than 200, while 10 rows give 500.
    const int height = ROW_HEIGHT * count > LIST_HEIGHT ? ROW_HEIGHT * count : LIST_HEIGHT;
    const std::string& own = UserInfo::getInstance()->getUseridx();
    int ownRow = 0;
    for (int e = 1; e <= count; ++e) {
        const rapidjson::Value& row = (*rows)[static_cast<rapidjson::SizeType>(e - 1)];
        WeeklyRankInfo info;
        info.name = JsonUtil::getStr(row, "name", "");
        info.useridx = JsonUtil::getStr(row, "useridx", "");
        info.photourl = JsonUtil::getStr(row, "photourl", "");
        info.score = JsonUtil::getInt(row, "score", 0);
        info.avatartype = JsonUtil::getInt(row, "avatartype", 0);
        // The rank is the row's place in the answer, counted from 1, so the order of the array
        // decides it.
        info.rank = e;
        auto item = LeaderBoardItem::create(info);
        if (!item) {
            continue;
        }
        item->setAnchorPoint({0.f, 1.f});
        // With the anchor at the top left, y is the row's upper edge. At height 500 row 1 sits at
        // 500 and row 10 at 50; a row that could not be made leaves its gap.
        item->setPosition(0.f, static_cast<float>(height - ROW_HEIGHT * (e - 1)));
        list->addChild(item, 0, e);
        // Without the empty check, a player with no id would match a row that has none. If nothing
        // matches, ownRow stays 0 and the list is positioned at the first row.
        if (!own.empty() && info.useridx == own) {
            ownRow = e - 1;
        }
    }
    list->setMoveTo(ownRow, 0.f);
    list->setPosition(20.f, 175.f);
    panel->addChild(list, 3, TAG_LIST);
}

ListScrollView* LeaderBoard::getList() const {
    return dynamic_cast<ListScrollView*>(panel->getChildByTag(TAG_LIST));
}

engine::RefPtr<engine::Node> LeaderBoard::getCreateTopRank(int place, const WeeklyRankInfo& info) {
    auto node = engine::Node::create();
    auto frame = ImageManager::getSprite(PODIUM_FRAME);
    if (frame) {
        node->addChild(frame);
        const engine::Size f = frame->getContentSize();
        // The frame picture is loaded a second time as the stencil. At 0.9 of its size it cuts the
        // photo to the frame's shape and leaves the frame's rim showing around it.
        auto stencil = ImageManager::getSprite(PODIUM_FRAME);
        stencil->setScale(0.9f);
        auto clip = engine::ClippingNode::create(stencil);
        clip->setAlphaThreshold(0.05f);
        if (auto photo =
                PlayerPhoto::create(info.avatartype, info.photourl, STAND_BY, f.width, f.height)) {
            clip->addChild(photo);
        }
        node->addChild(clip);
    }
    auto name = TextBox::create(70, 35, "ui_arial_013", 18, ALIGN_CENTER, OVERFLOW_SHRINK, 0, 0);
    name->setText(StringUtil::getShortName(info.name));
    name->setPosition(0.f, 58.f);
    node->addChild(name);
    auto points = TextBox::create(70, 35, "ui_arial_014", 15, ALIGN_CENTER, OVERFLOW_SHRINK, 0, 0);
    points->setText(std::to_string(info.score));
    points->setPosition(0.f, 40.f);
    node->addChild(points);
    if (auto medal = ImageManager::getSprite(LeaderBoardItem::medalPath(place))) {
        medal->setPosition(-18.f, 18.f);
        node->addChild(medal, 1);
    }
    return node;
}

bool LeaderBoard::outsidePanel(engine::Touch* touch) const {
    const engine::Vec2 p = touch->getLocation();
    const float left = screenWidth() - PANEL_WIDTH;
    const float height = static_cast<float>(GameConfig::getInstance()->getHeight());
    // The edges count as inside: on a screen 1136 wide, x from 816 to 1136 belongs to the panel.
    return !(p.x >= left && p.x <= left + PANEL_WIDTH && p.y >= 0.f && p.y <= height);
}

bool LeaderBoard::onTouchBegan(engine::Touch* touch) {
    // Cleared at each new touch, so an earlier touch outside can't make a later one close the
    // panel.
    touchOutside = false;
    if (dimLayer->isVisible() && panel->getPositionX() < screenWidth() - 310.f &&
        outsidePanel(touch)) {
        touchOutside = true;
        return true;
    }
    // Touches on the panel, or while it is closed, are not claimed here, which leaves them to the
    // list and the close button.
    return false;
}

void LeaderBoard::onTouchEnded(engine::Touch* touch) {
    // The release must be outside as well as the start, so dragging onto the panel before letting
    // go keeps it open.
    if (dimLayer->isVisible() && panel->getPositionX() <= screenWidth() - 310.f &&
        outsidePanel(touch) && touchOutside) {
        onOpen();
    }
}
