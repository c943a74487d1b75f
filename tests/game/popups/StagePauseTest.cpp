// The pause popup: its switches start as the settings stand and flip them; resume, retry and
// quit tell the stage and close.

#include <string>
#include <vector>

#include "app/EventNames.h"
#include "app/GameManager.h"
#include "app/SoundManager.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "game/popups/StagePopupFixture.h"
#include "net/NetworkHandler.h"
#include "net/SessionPopups.h"
#include "popups/stage/StagePause.h"
#include "support/EngineTest.h"
#include "ui/SpriteAnimation.h"
#include "ui/SpriteToggleButton.h"

namespace {

// Collects the names of the custom events a test listens for, in the order they arrive, so one
// vector comparison checks which events came, how many and in what order.
class StagePauseTest : public StagePopupTest {
  protected:
    void listen(const char* name) {
        // The lambda keeps the pointer and not a copy of the text, so the name must outlive the
        // listener; the tests pass the EVENT_ constants.
        engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            name, [this, name](engine::EventCustom*) { events.push_back(name); });
    }
    std::vector<std::string> events;
};

TEST_F(StagePauseTest, EachSwitchStartsSelectedWhenItsSettingIsOffAndFlipsIt) {
    struct Case {
        bool music, effects, vibration;
    };
    // Each switch appears both on and off, and the two mixed rows set effects against the other
    // two, so a toggle wired to the wrong one of those settings shows up.
    const Case cases[] = {
        {true, true, true}, {false, true, false}, {true, false, true}, {false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.music) + std::to_string(c.effects) +
                     std::to_string(c.vibration));
        SoundManager* sound = SoundManager::getInstance();
        // The settings are written before the popup is created, because the toggles' first state
        // is compared with them.
        sound->setBgmEnabled(c.music);
        sound->setSoundEnabled(c.effects);
        sound->setVibeEnabled(c.vibration);
        StagePause* popup = show(StagePause::create());
        const struct {
            int tag;
            bool on;
            float x;
            bool (SoundManager::*now)() const;
        } toggles[] = {
            {StagePause::TAG_MUSIC, c.music, -120.f, &SoundManager::isBgmEnabled},
            {StagePause::TAG_EFFECTS, c.effects, 0.f, &SoundManager::isSoundEnabled},
            {StagePause::TAG_VIBRATION, c.vibration, 120.f, &SoundManager::isVibeEnabled}};
        for (const auto& t : toggles) {
            SpriteToggleButton* toggle = popup->getToggle(t.tag);
            ASSERT_NE(toggle, nullptr);
            expectNear(toggle->getPosition(), {t.x, 35.f});
            // A toggle's state is the reverse of its setting. With music on it starts unselected
            // on frame 0; after the tap the setting reads false and the state true, which equals
            // the old t.on.
            EXPECT_EQ(toggle->getState(), !t.on);
            EXPECT_EQ(dynamic_cast<SpriteAnimation*>(toggle->getSheet())->getFrame(), t.on ? 0 : 1);
            tapNode(toggle);
            wait(0.2f);
            EXPECT_EQ((sound->*t.now)(), !t.on);
            EXPECT_EQ(toggle->getState(), t.on);
        }
        // Closes this round's popup and lets time pass before the next round creates another with
        // different settings.
        popup->onClose();
        wait(0.3f);
    }
}

TEST_F(StagePauseTest, ResumeRetryAndQuitTellTheStageAndClose) {
    listen(EVENT_RESUME);
    listen(EVENT_RETRY);
    // Quit expects neither of the two events, only a queued network request; the other two expect
    // their event and an empty queue.
    const struct {
        int tag;
        std::vector<std::string> events;
        bool loadsMap;
    } cases[] = {{StagePause::TAG_CLOSE, {EVENT_RESUME}, false},
                 {StagePause::TAG_RETRY, {EVENT_RETRY}, false},
                 {StagePause::TAG_QUIT, {}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        // Events and queue outlive a round, so both are emptied before the popup is shown;
        // otherwise the retry round would still hold the resume event.
        events.clear();
        NetworkHandler::getInstance()->reset();
        StagePause* popup = show(StagePause::create());
        tapNode(popup->getButton(c.tag));
        // There is no wait after the tap, so closing, event and request must all have happened by
        // the time the tap returns.
        EXPECT_TRUE(popup->isClosing());
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(NetworkHandler::getInstance()->hasQueue(), c.loadsMap);
        wait(0.3f);
    }
}

TEST_F(StagePauseTest, TheBackKeyOpensItThroughTheSessionSlots) {
    SessionPopups popups;
    // Until the slots are installed the maker gives null, which shows that the popup made further
    // down comes from installSessionPopups.
    EXPECT_EQ(popups.makePausePopup(), nullptr);
    StagePause::installSessionPopups(popups);
    // The RefPtr keeps the new popup alive for the checks, as it is never added to a scene.
    engine::RefPtr<engine::Node> made = popups.makePausePopup();
    EXPECT_NE(dynamic_cast<StagePause*>(made.get()), nullptr);
    EXPECT_TRUE(popups.isPausePopup(made));
    // A plain node must be refused, so the check cannot pass by accepting whatever node it is
    // given.
    auto other = engine::Node::create();
    EXPECT_FALSE(popups.isPausePopup(other));
}

}  // namespace
