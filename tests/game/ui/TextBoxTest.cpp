/*
 * Checks how TextBox and RichTextBox turn a style, a text and a box size into a placed and scaled
 * label. Most tests build a box with makeBox(), set a text or an icon, and compare the label's
 * font, effects and scale or its container's position with the expected values. Where these depend
 * on the size of a text, it comes from measure(), so no glyph sizes are written down. Positions
 * count from the middle of the box with y upward: a box 300 wide runs from -150 to 150.
 */
#include <cmath>
#include <string>

#include "engine/nodes/Sprite.h"
#include "engine/text/Label.h"
#include "engine/text/RichElement.h"
#include "engine/text/RichText.h"
#include "game/ui/UiTestFixture.h"
#include "support/EngineTest.h"
#include "text/LanguageManager.h"
#include "ui/RichTextBox.h"
#include "ui/TextBox.h"

namespace {

using TextBoxTest = UiTest;

// Text that does not fit is shrunk. A size of 0 takes the one the style names.
engine::RefPtr<TextBox> makeBox(int w, int h, TextAlign align = ALIGN_CENTER,
                                const char* style = "test_plain", int size = 0) {
    return TextBox::create(w, h, style, size, align, OVERFLOW_SHRINK, 0, 0);
}

// The unscaled size a text takes in the test style.
engine::Size measure(const std::string& text) {
    // The box is far larger than the short test texts, so no shrinking comes in. The result holds
    // for the default style only, and the tests that use it build their boxes with that style too.
    auto probe = makeBox(4000, 4000);
    probe->setText(text);
    return probe->getLabel()->getContentSize();
}

TEST_F(TextBoxTest, TakesTheStyleAndItsFontFile) {
    auto box = makeBox(200, 40, ALIGN_CENTER, "test_effects");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getContentSize(), engine::Size(200.f, 40.f));
    EXPECT_EQ(box->getFontName(), "GROBOLD");
    EXPECT_EQ(box->getFontFile(), "fonts/GROBOLD.ttf");
    EXPECT_EQ(box->getFontSize(), 20);
    engine::Label* label = box->getLabel();
    EXPECT_FALSE(label->isSystemFont());
    EXPECT_EQ(label->getString(), "");
    EXPECT_EQ(label->getTextColor(), (engine::Color4B{0xC0, 0x80, 0x40, 255}));
    EXPECT_EQ(label->getOutlineSize(), 3);  // 3 + 0.5, as a whole number
    EXPECT_TRUE(label->isShadowEnabled());
    EXPECT_EQ(label->getShadowOffset(), engine::Size(2.f, -2.f));
    EXPECT_EQ(label->getShadowBlurRadius(), 2);
    EXPECT_EQ(label->getParent(), box->getContainer());

    // A size of 10 still gives the style's 20, as 0 does, while 11 is taken as it is.
    EXPECT_EQ(makeBox(10, 10, ALIGN_CENTER, "test_plain", 10)->getFontSize(), 20);
    EXPECT_EQ(makeBox(10, 10, ALIGN_CENTER, "test_plain", 11)->getFontSize(), 11);
    // With an unknown style the size asked for is dropped as well: the box gets 30 and not 48.
    auto unknown = makeBox(10, 10, ALIGN_CENTER, "no_such_style", 48);
    EXPECT_EQ(unknown->getFontFile(), "fonts/BerlinSansFBDemi-Bold.ttf");
    EXPECT_EQ(unknown->getFontSize(), 30);
}

TEST_F(TextBoxTest, FontNamesMapToTheirFiles) {
    EXPECT_EQ(TextBox::getFontFileFor("GROBOLD"), "fonts/GROBOLD.ttf");
    EXPECT_EQ(TextBox::getFontFileFor("Berlin Sans FB Demi"), "fonts/BerlinSansFBDemi-Bold.ttf");
    EXPECT_EQ(TextBox::getFontFileFor("NanumGothicBold"), "fonts/NanumGothicBold.ttf");
    EXPECT_EQ(TextBox::getFontFileFor("Arial"), "fonts/ArialBold.ttf");
    // Meiryo gets the Arial file and not one of its own.
    EXPECT_EQ(TextBox::getFontFileFor("Meiryo"), "fonts/ArialBold.ttf");
}

TEST_F(TextBoxTest, ShrinksToFitAndStartsAfreshForTheNextText) {
    const std::string wide = "A rather long caption";
    const engine::Size size = measure(wide);
    // Half as wide as the text, twice as high: the width decides.
    const int w = static_cast<int>(size.width / 2.f);
    auto box = makeBox(w, static_cast<int>(size.height * 2.f));
    box->setText(wide);
    // The smaller of the two ratios wins. A text of 200 x 24 would get a box of 100 x 48, with
    // ratios 0.5 and 2, and so a scale of 0.5.
    EXPECT_NEAR(box->getLabel()->getScale(), static_cast<float>(w) / size.width, 1e-4f);
    EXPECT_NEAR(box->getTextWidth(), static_cast<float>(w), 0.01f);

    // The earlier shrink must not carry over, and a text with room to spare is not enlarged: the
    // scale is exactly 1.
    box->setText("Hi");
    EXPECT_FLOAT_EQ(box->getLabel()->getScale(), 1.f);

    // Too high: the height decides.
    auto low = makeBox(4000, static_cast<int>(size.height / 2.f));
    low->setText(wide);
    // The inner cast repeats the cut to whole pixels that the box height went through. A height of
    // 25 gives a box of 12 and a scale of 12 / 25 = 0.48, not 0.5.
    EXPECT_NEAR(low->getLabel()->getScale(),
                static_cast<float>(static_cast<int>(size.height / 2.f)) / size.height, 1e-4f);
}

TEST_F(TextBoxTest, AnEmptyTextKeepsTheOldOne) {
    auto box = makeBox(200, 40);
    box->setText("Word");
    box->setText("");
    EXPECT_EQ(box->getText(), "Word");
    box->setCode("common_button_play");
    EXPECT_EQ(box->getText(), "Play");
    // A code with no text is shown as it stands, so a missing entry can be seen on screen.
    box->setCode("no_such_code");
    EXPECT_EQ(box->getText(), "no_such_code");
}

TEST_F(TextBoxTest, TheAlignmentGridPlacesTheText) {
    const engine::Size text = measure("Mid");
    const float tw = text.width;
    const float th = text.height;
    for (int a = 0; a <= 8; ++a) {
        SCOPED_TRACE(a);
        auto box = makeBox(300, 120, static_cast<TextAlign>(a));
        box->setText("Mid");
        // The enum values run down the columns: 0, 1 and 2 are left top, middle and bottom, and 5
        // is centre bottom, from 5 / 3 = 1 and 5 % 3 = 2. Renumbering the enum would break this.
        const int column = a / 3;
        const int row = a % 3;
        // The container sits at the middle of the text. A text 40 wide on the left has its centre
        // at 20 - 150 = -130, which puts its left edge on the box's edge.
        const float x = column == 0 ? tw / 2.f - 150.f : column == 2 ? 150.f - tw / 2.f : 0.f;
        const float y = row == 0 ? 60.f - th / 2.f : row == 2 ? th / 2.f - 60.f : 0.f;
        expectNear(box->getContainer()->getPosition(), {x, y}, 0.01f);
    }
}

TEST_F(TextBoxTest, ARightIconMovesARightAlignedTextLeft) {
    const float tw = measure("Mid").width;
    auto box = makeBox(300, 40, ALIGN_RIGHT);
    box->setText("Mid");
    EXPECT_NEAR(box->getContainer()->getPositionX() + tw / 2.f, 150.f, 0.01f);
    auto icon = engine::Sprite::create();
    icon->setContentSize({30.f, 20.f});
    box->addIcon(icon, 6, false);
    // The icon's 30 and the gap of 6 come off the width left for the text, so its right edge moves
    // from 150 to 114.
    EXPECT_EQ(box->getBoxWidth(), 300 - 36);
    EXPECT_NEAR(box->getContainer()->getPositionX() + tw / 2.f, 150.f - 36.f, 0.01f);
    // The icon ends at the box's right side.
    EXPECT_NEAR(icon->getPositionX() + 15.f, 150.f, 0.01f);
    EXPECT_EQ(box->getIcon(), icon.get());
}

TEST_F(TextBoxTest, ACentredTextAndItsIconAreCentredTogether) {
    const float tw = measure("Mid").width;
    auto box = makeBox(300, 40, ALIGN_CENTER);
    box->setText("Mid");
    auto icon = engine::Sprite::create();
    icon->setContentSize({30.f, 50.f});
    box->addIcon(icon, 8, true);
    // The icon is higher than the box, and the box height grows from 40 to 50 to hold it.
    EXPECT_EQ(box->getBoxHeight(), 50);
    const float left = icon->getPositionX() - 15.f;
    const float right = box->getContainer()->getPositionX() + tw / 2.f;
    // Equal distances from the middle add up to zero. With a text 40 wide the row is 30 + 8 + 40 =
    // 78, from -39 to 39: the icon's centre is at -24 and the text's at 19.
    EXPECT_NEAR(left + right, 0.f, 0.01f);
    // Text and icon are one gap apart.
    EXPECT_NEAR(box->getContainer()->getPositionX() - tw / 2.f - (icon->getPositionX() + 15.f), 8.f,
                0.01f);
}

TEST_F(TextBoxTest, ALeftIconPushesALeftAlignedTextRight) {
    const float tw = measure("Mid").width;
    auto box = makeBox(300, 40, ALIGN_LEFT);
    box->setText("Mid");
    auto icon = engine::Sprite::create();
    icon->setContentSize({30.f, 20.f});
    box->addLeftIcon(icon, 4, 3);
    EXPECT_NEAR(icon->getPositionX() - 15.f, -150.f, 0.01f);
    EXPECT_FLOAT_EQ(icon->getPositionY(), 3.f);
    // The text starts after the icon's 30 and the gap of 4, at -150 + 34 = -116.
    EXPECT_NEAR(box->getContainer()->getPositionX() - tw / 2.f, -150.f + 34.f, 0.01f);
}

TEST_F(TextBoxTest, KoreanTextSwitchesToTheKoreanFontAndKeepsIt) {
    LanguageManager::getInstace()->changeLanguage("ko");
    auto box = makeBox(300, 40, ALIGN_CENTER, "btn_sans_001");
    // The language alone changes nothing yet: the box still has the style's own font, and the
    // switch comes with the first Korean text.
    EXPECT_EQ(box->getFontFile(), "fonts/BerlinSansFBDemi-Bold.ttf");
    box->setCode("common_button_play");
    EXPECT_EQ(box->getText(), "시작");
    EXPECT_EQ(box->getFontName(), "NanumGothicBold");
    EXPECT_EQ(box->getFontFile(), "fonts/NanumGothicBold.ttf");
    EXPECT_EQ(box->getLabel()->getFontFile(), "fonts/NanumGothicBold.ttf");
    // The outline of the style survives the switch.
    EXPECT_EQ(box->getLabel()->getOutlineSize(), 2);
    // A Latin text does not bring the old font back, unlike in the Chinese and Japanese case.
    box->setText("Play");
    EXPECT_EQ(box->getLabel()->getFontFile(), "fonts/NanumGothicBold.ttf");
}

TEST_F(TextBoxTest, ChineseAndJapaneseUseTheSystemFontUntilALatinText) {
    for (const char* code : {"ja", "zh"}) {
        SCOPED_TRACE(code);
        LanguageManager::getInstace()->changeLanguage(code);
        auto box = makeBox(300, 40, ALIGN_CENTER, "btn_sans_001");
        // Already so before a text is set, so here the language decides at creation.
        EXPECT_TRUE(box->getLabel()->isSystemFont());
        box->setText("ゲーム");
        EXPECT_TRUE(box->getLabel()->isSystemFont());
        // A Latin text moves the label to the style's font file, and the outline has to be set up
        // again along with it.
        box->setText("Play");
        EXPECT_FALSE(box->getLabel()->isSystemFont());
        EXPECT_EQ(box->getLabel()->getFontFile(), "fonts/BerlinSansFBDemi-Bold.ttf");
        EXPECT_EQ(box->getLabel()->getOutlineSize(), 2);
    }
}

TEST_F(TextBoxTest, LuckiestGuyTextSitsLower) {
    auto box = makeBox(300, 60, ALIGN_CENTER, "test_lucky");
    box->setText("Up");
    EXPECT_EQ(box->getYOffset(), -3);
    // Centred text would sit at 0, so the whole -3 is the font's offset.
    EXPECT_FLOAT_EQ(box->getContainer()->getPositionY(), -3.f);
}

TEST_F(TextBoxTest, GreyAndBack) {
    auto box = makeBox(300, 40, ALIGN_CENTER, "test_effects");
    box->setText("Grey");
    box->toGray(true);
    engine::Label* label = box->getLabel();
    EXPECT_EQ(label->getTextColor(), (engine::Color4B{204, 204, 204, 255}));
    EXPECT_EQ(label->getEffectColor(), (engine::Color4B{136, 136, 136, 255}));
    EXPECT_EQ(label->getShadowColor(), (engine::Color4B{136, 136, 136, 255}));
    // The style's colours must come back exactly, so greying may not overwrite the values kept for
    // them. The same label pointer is read before and after.
    box->toGray(false);
    EXPECT_EQ(label->getTextColor(), (engine::Color4B{0xC0, 0x80, 0x40, 255}));
    EXPECT_EQ(label->getEffectColor(), (engine::Color4B{0x20, 0x30, 0x40, 255}));
    EXPECT_EQ(label->getShadowColor(), (engine::Color4B{0x40, 0x50, 0x60, 255}));

    box->setStoke({10, 20, 30}, 4.f, 50);
    // The last argument is a percentage: 50 of 255 is 127.5, cut to 127.
    EXPECT_EQ(label->getEffectColor(), (engine::Color4B{10, 20, 30, 127}));
    EXPECT_EQ(label->getOutlineSize(), 4);
    box->changeTextColor({1, 2, 3, 4});
    EXPECT_EQ(label->getTextColor(), (engine::Color4B{1, 2, 3, 4}));
}

TEST_F(TextBoxTest, MultiLineTextWrapsAndFitsByHeight) {
    // Much wider than the line width, yet only the height decides the fit.
    auto box = makeBox(10, 30);
    // Lines wrap at 200 although the box is only 10 wide. Were the width to count in the fit, the
    // scale would be about 10 / 200.
    box->setMultiLine(200, 0);
    box->setText("one two three four five six seven eight nine ten eleven twelve");
    engine::Label* label = box->getLabel();
    EXPECT_GE(label->getStringNumLines(), 3);
    EXPECT_FLOAT_EQ(label->getLineHeight(), 20.f);
    EXPECT_LE(label->getContentSize().width, 200.f + 1.f);
    const float h = label->getContentSize().height;
    // If the block were no higher than the box, there would be nothing to shrink and the scale
    // check would prove little. A block 60 high gives 30 / 60 = 0.5.
    ASSERT_GT(h, 30.f);
    EXPECT_NEAR(label->getScale(), 30.f / h, 1e-4f);
    EXPECT_TRUE(box->isMultiLine());
}

TEST_F(TextBoxTest, ATextShownBeforeItWrapsIsFittedAgainByItsLines) {
    const std::string text = "one two three four five six seven eight nine ten eleven twelve";
    auto wrappedFirst = makeBox(10, 30);
    wrappedFirst->setMultiLine(200, 0);
    wrappedFirst->setText(text);
    auto textFirst = makeBox(10, 30);
    // Set as one line, the text is first shrunk to the width of 10. setMultiLine() has to wrap it
    // and drop that tiny scale, or it would stay far smaller than in the other box.
    textFirst->setText(text);
    textFirst->setMultiLine(200, 0);
    EXPECT_EQ(textFirst->getLabel()->getStringNumLines(),
              wrappedFirst->getLabel()->getStringNumLines());
    EXPECT_NEAR(textFirst->getTextHeight(), wrappedFirst->getTextHeight(), 0.5f);
    EXPECT_LE(textFirst->getTextHeight(), 30.f + 0.5f);
}

TEST_F(TextBoxTest, RichTextBoxMakesOneRunPerLine) {
    auto box =
        RichTextBox::create(300, 100, "popup_arial_011", 0, ALIGN_CENTER, OVERFLOW_SHRINK, 0, 0);
    ASSERT_NE(box, nullptr);
    box->PushElement("first line\nsecond line", 22, {10, 200, 30});
    engine::RichText* rich = box->getRichText();
    // The line break is an element of its own between the two runs, which makes three.
    ASSERT_EQ(rich->getElementCount(), 3u);
    EXPECT_EQ(rich->getDisplayText(), "first line\nsecond line");
    EXPECT_FALSE(rich->isIgnoreContentAdaptWithSize());
    EXPECT_EQ(rich->getContentSize(), engine::Size(300.f, 100.f));
    EXPECT_EQ(rich->getHorizontalAlignment(), engine::RichText::HorizontalAlignment::CENTER);
    // Lays the elements out now, so that the line count below belongs to the text just pushed.
    rich->formatText();
    EXPECT_EQ(rich->getLineCount(), 2);
    // red in the low byte: #FFFFFF -> all set.
    EXPECT_EQ(box->getFontColor(), 0xFFFFFF);
    auto plain = RichTextBox::create(10, 10, "test_effects", 0, ALIGN_LEFT, OVERFLOW_SHRINK, 0, 0);
    // The style's colour C0 80 40 is packed with blue on top, giving 0x4080C0. White, as above,
    // could not show the order, because its bytes are alike.
    EXPECT_EQ(plain->getFontColor(), 0x40 << 16 | 0x80 << 8 | 0xC0);
    EXPECT_EQ(plain->getRichText()->getHorizontalAlignment(),
              engine::RichText::HorizontalAlignment::LEFT);
}

}  // namespace
