/*
 * Checks the selection widgets: groups of select buttons, a two-frame toggle and a check box.
 * Group tests build blank buttons of known size, let the group place them and compare the
 * positions, which change with the gap, the row length and the button selected. Selections reach
 * the fixture through the group's callback, unless the call asks for silence. Taps go through the
 * runner at screen positions, so each widget must be on the scene before it is tapped.
 */
#include <chrono>
#include <thread>
#include <vector>

#include "engine/nodes/Sprite.h"
#include "engine/render/TextureCache.h"
#include "game/ui/UiTestFixture.h"
#include "support/EngineTest.h"
#include "ui/ButtonGroup.h"
#include "ui/CustomCheckBox.h"
#include "ui/ImageManager.h"
#include "ui/SelectButton.h"
#include "ui/SpriteAnimation.h"
#include "ui/SpriteButton.h"
#include "ui/SpriteToggleButton.h"

namespace {

// A sprite with a size but no picture, so the layout sums are exact and need no image files.
engine::RefPtr<engine::Sprite> box(float w, float h) {
    auto sprite = engine::Sprite::create();
    sprite->setContentSize({w, h});
    return sprite;
}

class ButtonGroupTest : public UiTest {
  protected:
    // A group at (100, 400) of n buttons, 100 x 40 normally and 120 x 50 when selected.
    engine::RefPtr<ButtonGroup> makeGroup(int n, int orientation, int perRow) {
        // The gap of 10 gives a pitch of 100 + 10 = 110 across and 40 + 10 = 50 down while nothing
        // is selected.
        auto group = ButtonGroup::create(10, orientation, perRow);
        for (int i = 0; i < n; ++i) {
            group->addButton(SelectButton::create(box(100.f, 40.f), box(120.f, 50.f)));
        }
        // The callback receives a number counted from 1, while the group's own index counts from
        // 0: index 1 is reported as 2.
        group->onSelect = [this](int number) { selections.push_back(number); };
        group->setPosition(100.f, 400.f);
        scene->addChild(group);
        return group;
    }
    static std::vector<engine::Vec2> positions(const ButtonGroup& group) {
        std::vector<engine::Vec2> out;
        for (const auto& b : group.getButtonList()) {
            out.push_back(b->getPosition());
        }
        return out;
    }
    static void expectPositions(const ButtonGroup& group,
                                const std::vector<engine::Vec2>& expected) {
        std::vector<engine::Vec2> actual = positions(group);
        // Guards the indexing below. An ASSERT leaves only this helper, so the calling test
        // carries on after a mismatch.
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < actual.size(); ++i) {
            SCOPED_TRACE(i);
            expectNear(actual[i], expected[i]);
        }
    }

    std::vector<int> selections;
};

TEST_F(ButtonGroupTest, FiveButtonsWithThreePerRowCentreTheSecondRow) {
    auto group = makeGroup(5, ButtonGroup::HORIZONTAL, 3);
    // Second row starts at (2 * 3 - 5) / 2 = half a pitch of 110.
    expectPositions(*group, {{0, 0}, {110, 0}, {220, 0}, {55, -50}, {165, -50}});

    group->setSelectIndex(0, false);
    EXPECT_EQ(selections, std::vector<int>{1});
    // The selected one is wider: its look is shifted by half the difference.
    expectPositions(*group, {{10, 0}, {130, 0}, {240, 0}, {55, -50}, {165, -50}});
    EXPECT_TRUE(group->getButtonList()[0]->getIsSelected());
    EXPECT_FALSE(group->getButtonList()[0]->getSheet()->isVisible());
    EXPECT_TRUE(group->getButtonList()[0]->getSelectedLook()->isVisible());
}

TEST_F(ButtonGroupTest, OneRowWithoutWrapping) {
    auto group = makeGroup(3, ButtonGroup::HORIZONTAL, 0);
    // With 0 per row nothing wraps, and the single row lies one pitch down at -50, where a wrapped
    // group starts its first row at 0.
    expectPositions(*group, {{0, -50}, {110, -50}, {220, -50}});
}

TEST_F(ButtonGroupTest, VerticalGroupsStackDownward) {
    auto group = makeGroup(3, 2, 0);
    group->setSelectIndex(1, true);
    // Selected: 50 high with its look shifted by 10; the rest 40 high, gap 10.
    expectPositions(*group, {{0, 0}, {0, -60}, {0, -110}});
    EXPECT_TRUE(selections.empty());
}

TEST_F(ButtonGroupTest, TappingAButtonSelectsItAndReportsItsNumber) {
    auto group = makeGroup(5, ButtonGroup::HORIZONTAL, 3);
    // Button 2 (index 1) sits at (210, 400) on the screen.
    runner->tap({210.f, 400.f});
    EXPECT_EQ(group->getSelectIndex(), 1);
    EXPECT_EQ(selections, std::vector<int>{2});
    std::this_thread::sleep_for(std::chrono::milliseconds(160));
    // Selecting the same one again still reports, unless silent.
    group->setSelectIndex(1, false);
    group->setSelectIndex(1, true);
    EXPECT_EQ(selections, (std::vector<int>{2, 2}));
    // This marks the button itself as selected but leaves the group's index alone, so the two can
    // differ afterwards.
    group->setSelectItemIndex(4, true);
    EXPECT_TRUE(group->getButtonList()[4]->getIsSelected());
    EXPECT_EQ(group->getSelectIndex(), 1);
    group->setEnabled(false);
    for (const auto& b : group->getButtonList()) {
        EXPECT_FALSE(b->isEnabled());
    }
}

TEST_F(ButtonGroupTest, ChangingTheGapLaysOutAgain) {
    auto group = makeGroup(2, ButtonGroup::HORIZONTAL, 0);
    group->changeGap(20);
    // The gap counts both ways: 100 + 20 = 120 across and 40 + 20 = 60 down.
    expectPositions(*group, {{0, -60}, {120, -60}});
}

TEST_F(ButtonGroupTest, SelectedLooksArePlacedByLayoutKind) {
    struct Case {
        int kind;
        engine::Vec2 anchor;
        float y;
    };
    // The kind sets both the anchor and the height of the selected look, which is 50 tall: kind 1
    // hangs it by its top edge at -50, kind 2 stands it on its bottom edge at -25, and kind 0
    // centres it at 0.
    for (const Case& c :
         {Case{1, {0.5f, 1.f}, -50.f}, Case{2, {0.5f, 0.f}, -25.f}, Case{0, {0.5f, 0.5f}, 0.f}}) {
        SCOPED_TRACE(c.kind);
        auto button = SelectButton::create(box(100.f, 40.f), box(120.f, 50.f), true, false, c.kind);
        EXPECT_EQ(button->getSelectedLook()->getAnchorPoint(), c.anchor);
        EXPECT_FLOAT_EQ(button->getSelectedLook()->getPositionY(), c.y);
        EXPECT_FALSE(button->getSelectedLook()->isVisible());
        // Half the difference in width: (120 - 100) / 2 = 10.
        EXPECT_FLOAT_EQ(button->sheetGap(), 10.f);
    }
    // Without a selected look the button reports no size at all, although its normal look is 100 x
    // 40.
    auto plain = SelectButton::create(box(100.f, 40.f), nullptr);
    EXPECT_FLOAT_EQ(plain->width(), 0.f);
    EXPECT_FLOAT_EQ(plain->height(), 0.f);
    EXPECT_FLOAT_EQ(plain->sheetGap(), 0.f);
}

TEST_F(ButtonGroupTest, AToggleFlipsBetweenItsTwoFrames) {
    engine::Texture2D* sheet =
        ImageManager::getTexture("images/common/btn/btn_facebook_signin.png");
    auto animation = SpriteAnimation::create(sheet, 200, 76, 100, 2, false, false);
    ASSERT_NE(animation, nullptr);
    auto toggle = SpriteToggleButton::create(animation, true);
    toggle->setPosition(400.f, 300.f);
    scene->addChild(toggle);
    // Frame 1 shows the on state and frame 0 the off state.
    EXPECT_EQ(animation->getFrame(), 1);
    runner->tap({400.f, 300.f});
    EXPECT_FALSE(toggle->getState());
    EXPECT_EQ(animation->getFrame(), 0);
    toggle->setState(true);
    toggle->updateDisplay();
    EXPECT_EQ(animation->getFrame(), 1);
}

TEST_F(ButtonGroupTest, ACheckBoxFlipsOnTapAndReportsOnlyTaps) {
    auto check = CustomCheckBox::create(box(60.f, 60.f), box(40.f, 40.f));
    std::vector<bool> changes;
    check->onChange = [&](bool on) { changes.push_back(on); };
    check->setPosition(300.f, 200.f);
    scene->addChild(check);
    EXPECT_TRUE(check->isChecked());
    runner->tap({300.f, 200.f});
    EXPECT_FALSE(check->isChecked());
    // Setting the state from code stays silent, so the list below holds only the change made by
    // the tap.
    check->setCheck(true);
    EXPECT_TRUE(check->isChecked());
    EXPECT_EQ(changes, std::vector<bool>{false});
    EXPECT_EQ(check->getChildByTag(CustomCheckBox::BACKGROUND_TAG), check->getButton());
}

}  // namespace
