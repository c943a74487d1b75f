/*
 * Drives one EditBox inside a running scene, both by calling its text methods directly and by
 * tapping and typing as a player would. The fixture builds the box, hooks a recording delegate to
 * it and steps one frame before each test. Results are then read from the box and from the counts
 * and text the delegate kept.
 */
#include <gtest/gtest.h>

#include "GpuFixture.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/TextInputTarget.h"

namespace engine::test {

namespace {
struct Recorder : EditBox::Delegate {
    int returns = 0;
    int began = 0;
    std::string last;
    void editBoxEditingDidBegin(EditBox*) override { ++began; }
    void editBoxTextChanged(EditBox*, const std::string& text) override { last = text; }
    void editBoxReturn(EditBox*) override { ++returns; }
};
}  // namespace

class EditBoxTest : public GpuTest {
  protected:
    void SetUp() override {
        GpuTest::SetUp();
        _box = EditBox::create({200, 40}, nullptr);
        ASSERT_NE(_box, nullptr);
        _box->setPosition(128, 96);
        _box->setDelegate(&_recorder);
        auto scene = Scene::create();
        scene->addChild(_box);
        Director::getInstance()->runWithScene(scene);
        _run.stepFrames(1);
    }
    // Gives up the test's own reference before the base class resets the Director, so the fixture
    // does not keep the box alive past that reset.
    void TearDown() override {
        _box = nullptr;
        GpuTest::TearDown();
    }
    HeadlessRunner _run;
    RefPtr<EditBox> _box;
    Recorder _recorder;
};

TEST_F(EditBoxTest, KeepsAtMostTheMaximumCharactersOfUtf8) {
    _box->setMaxLength(5);
    _box->setPlaceHolder("name");
    EXPECT_EQ(_box->getDisplayText(), "name");
    // Seven syllables of three UTF-8 bytes each: five are kept, 15 bytes, so the limit counts
    // characters and the cut never splits one.
    _box->insertText("안녕하세요반갑");
    EXPECT_EQ(_box->getText(), "안녕하세요");
    _box->insertText("x");
    EXPECT_EQ(_box->getText(), "안녕하세요");
    // Takes off one whole character, 15 bytes down to 12, and the delegate must hear of it.
    _box->deleteBackward();
    EXPECT_EQ(_box->getText(), "안녕하세");
    EXPECT_EQ(_recorder.last, "안녕하세");
    _box->setText("abcdefgh");
    EXPECT_EQ(_box->getText(), "abcde");
}

TEST_F(EditBoxTest, TapOpensEditingAndReturnReportsAndCloses) {
    _box->setReturnType(EditBox::KeyboardReturnType::DONE);
    _box->setTextHorizontalAlignment(TextHAlignment::CENTER);
    EXPECT_FALSE(_box->isEditing());
    _run.tap({128, 96});
    EXPECT_TRUE(_box->isEditing());
    EXPECT_EQ(TextInputTarget::getActive(), _box.get());
    EXPECT_EQ(_recorder.began, 1);
    TextInputTarget::getActive()->insertText("Kim");
    int done = 0;
    // Set in mid-edit: one return must reach both this callback and the delegate, once each.
    _box->setReturnCallback([&done](EditBox*) { ++done; });
    TextInputTarget::getActive()->returnPressed();
    EXPECT_EQ(_recorder.returns, 1);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(_box->isEditing());
    EXPECT_EQ(_box->getText(), "Kim");
    // A tap elsewhere ends editing too.
    _run.tap({128, 96});
    EXPECT_TRUE(_box->isEditing());
    _run.tap({10, 10});
    EXPECT_FALSE(_box->isEditing());
}

}  // namespace engine::test
