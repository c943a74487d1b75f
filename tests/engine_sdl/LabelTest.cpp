/*
 * Checks the layout of labels and rich text through sizes, line counts and font sizes, and their
 * drawing through pixels. No test here runs a scene or a frame: a node is made, configured and
 * asked for its results straight away. The coverage helper reads the label's own texture, while
 * the shadow test samples the node through PixelProbe. Several checks compare against a second
 * label, which keeps exact font metrics out of the expectations.
 */
#include <gtest/gtest.h>

#include "GpuFixture.h"
#include "engine/nodes/PixelProbe.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"

namespace engine::test {

namespace {

// Counts pixels of the label's own picture with any alpha, and those close to `color`.
struct Coverage {
    int drawn = 0;
    int matching = 0;
};

// Reads only the texture rectangle the label uses, from the image behind the texture, so nothing
// has to be drawn to a window first.
Coverage coverage(Label* label, const Color4B& color) {
    Coverage c;
    Texture2D* t = label->getTexture();
    // A label without a texture yields zero counts, so a test that expects pixels fails on its
    // numbers instead of crashing.
    if (!t) {
        return c;
    }
    Image* image = t->getImage();
    const Rect r = label->getTextureRect();
    for (int y = static_cast<int>(r.getMinY()); y < static_cast<int>(r.getMaxY()); ++y) {
        for (int x = static_cast<int>(r.getMinX()); x < static_cast<int>(r.getMaxX()); ++x) {
            Color4B p = image->getPixel(x, y);
            c.drawn += p.a > 0;
            // Full alpha is required, so the soft edges of glyphs count as drawn but not as
            // matching. Each channel may be off by 8.
            c.matching += p.a == 255 && near(p, color, 8);
        }
    }
    return c;
}

}  // namespace

using LabelTest = GpuTest;

TEST_F(LabelTest, OutlineGrowsTheMeasuredSizeOnEverySide) {
    auto plain = Label::createWithTTF("Hello", kLatinFont, 24);
    auto outlined = Label::createWithTTF("Hello", kLatinFont, 24);
    ASSERT_NE(plain, nullptr);
    outlined->enableOutline(Color4B{0, 0, 0, 255}, 3);
    EXPECT_GT(plain->getContentSize().width, 40.f);
    // An outline of 3 adds 3 on both sides of each axis, so width and height each grow by 6.
    EXPECT_FLOAT_EQ(outlined->getContentSize().width, plain->getContentSize().width + 6.f);
    EXPECT_FLOAT_EQ(outlined->getContentSize().height, plain->getContentSize().height + 6.f);
    // The outline colour shows around the white letters.
    EXPECT_GT(coverage(outlined, Color4B{0, 0, 0, 255}).matching, 50);
    EXPECT_GT(coverage(outlined, Color4B{255, 255, 255, 255}).matching, 20);
    // The plain label holds no black at all, so the black counted above can only come from the
    // outline.
    EXPECT_EQ(coverage(plain, Color4B{0, 0, 0, 255}).matching, 0);
}

TEST_F(LabelTest, ShrinkLowersTheFontUntilTheTextFits) {
    auto label = Label::createWithTTF("A rather long caption", kLatinFont, 40, Size{100, 30});
    label->setOverflow(Label::Overflow::SHRINK);
    EXPECT_EQ(label->getContentSize(), (Size{100, 30}));
    EXPECT_LT(label->getRenderedFontSize(), 40.f);
    EXPECT_GT(label->getRenderedFontSize(), 4.f);
    // One size more would not fit.
    auto bigger = Label::createWithTTF("A rather long caption", kLatinFont,
                                       label->getRenderedFontSize() + 1.f);
    // The larger label has no box and is not wrapped, so exceeding either side of 100 x 30 is
    // enough to show that it does not fit.
    bool fitsBigger =
        bigger->getContentSize().width <= 100.f && bigger->getContentSize().height <= 30.f;
    EXPECT_FALSE(fitsBigger);
    auto shortText = Label::createWithTTF("Hi", kLatinFont, 20, Size{100, 30});
    shortText->setOverflow(Label::Overflow::SHRINK);
    // Shrinking only ever lowers the size: text that already fits keeps the 20 it asked for.
    EXPECT_EQ(shortText->getRenderedFontSize(), 20.f);
}

// The loop adds 18 characters at a time and stops at 100008. The size found is checked from both
// sides: it must fit, and one size more must not.
TEST_F(LabelTest, ShrinkOfAHundredThousandCharactersFindsTheLargestSizeThatFits) {
    std::string text;
    while (text.size() < 100000) {
        text += "lorem ipsum dolor ";
    }
    const Size box{400, 300};
    auto label = Label::createWithTTF(text, kLatinFont, 40, box);
    label->setOverflow(Label::Overflow::SHRINK);
    float size = label->getRenderedFontSize();
    ASSERT_GE(size, 1.f);
    EXPECT_LT(size, 40.f);
    // Wraps the same text at the box's width but leaves the height free to grow, so the resulting
    // height tells whether size s would fit the box.
    auto fitsAt = [&](float s) {
        auto probe = Label::createWithTTF(text, kLatinFont, s, Size{box.width, 0});
        probe->setOverflow(Label::Overflow::RESIZE_HEIGHT);
        return probe->getContentSize().height <= box.height;
    };
    // At size 1 the text may still overflow, as there is no smaller size to fall back to, so the
    // fit is checked only above that.
    if (size > 1.f) {
        EXPECT_TRUE(fitsAt(size));
    }
    EXPECT_FALSE(fitsAt(size + 1.f));
}

TEST_F(LabelTest, TextWiderThanATextureIsClampedNotBlank) {
    auto label = Label::createWithTTF(std::string(1500, 'W'), kLatinFont, 24);
    ASSERT_NE(label, nullptr);
    // The measured width stays that of the whole text; only the texture rectangle stops at 8192.
    // The coverage count then shows that the part kept really holds letters.
    EXPECT_GT(label->getContentSize().width, 8192.f);
    Texture2D* t = label->getTexture();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(label->getTextureRect().size.width, 8192.f);
    EXPECT_GT(coverage(label.get(), Color4B{255, 255, 255, 255}).matching, 1000);
}

TEST_F(LabelTest, WrapsAtTheLineWidthAndHonoursLineHeight) {
    auto label = Label::createWithTTF("one two three four five six", kLatinFont, 20);
    // Must be measured before the line width is set, while the text is still on one line; the
    // two-line label at the end is compared with it.
    float single = label->getContentSize().height;
    label->setMaxLineWidth(80);
    EXPECT_GE(label->getStringNumLines(), 3);
    EXPECT_LE(label->getContentSize().width, 80.f);
    label->setLineHeight(30);
    // Once a line height is set, the total is exactly 30 times the line count, whatever the font's
    // own line height is.
    EXPECT_FLOAT_EQ(label->getContentSize().height,
                    30.f * static_cast<float>(label->getStringNumLines()));
    auto lines = Label::createWithTTF("a\nb", kLatinFont, 20);
    EXPECT_EQ(lines->getStringNumLines(), 2);
    EXPECT_NEAR(lines->getContentSize().height, 2.f * single, 1.f);
}

TEST_F(LabelTest, HangulKanaAndHanRenderFromSystemFonts) {
    for (const char* text : {"안녕하세요", "ひらがな", "漢字"}) {
        auto sys = Label::createWithSystemFont(text, "", 24);
        ASSERT_NE(sys, nullptr);
        EXPECT_GT(coverage(sys, Color4B{255, 255, 255, 255}).matching, 30) << text;
        // A Latin-only TTF borrows the missing characters from a font that has them.
        auto ttf = Label::createWithTTF(text, kLatinFont, 24);
        EXPECT_GT(coverage(ttf, Color4B{255, 255, 255, 255}).matching, 30) << text;
        // Nearly equal widths show that the borrowed glyphs are also measured properly, not just
        // drawn.
        EXPECT_NEAR(ttf->getContentSize().width, sys->getContentSize().width, 4.f) << text;
    }
}

TEST_F(LabelTest, ShadowDrawsOffsetBehindTheText) {
    auto label = Label::createWithTTF("I", kLatinFont, 40);
    label->setTextColor(Color4B{255, 255, 0, 255});
    // With y up, the offset (6, -6) moves the shadow right and down.
    label->enableShadow(Color4B{0, 0, 255, 255}, Size{6, -6}, 0);
    label->setPosition(100, 100);
    Size size = label->getContentSize();
    // Probe left of the stroke's middle (text) and right-below it (shadow only).
    PixelProbe probe;
    int textHits = 0, shadowHits = 0;
    // The scan reaches 8 past the right and bottom edges, enough to take in the shadow's shift of
    // 6.
    for (float x = 100 - size.width / 2; x < 100 + size.width / 2 + 8; x += 1.f) {
        for (float y = 100 - size.height / 2 - 8; y < 100 + size.height / 2; y += 1.f) {
            Color4B c = probe.colorAt(label, {x, y});
            // Yellow text needs high red and green, the shadow high blue with almost no red, so no
            // sample can count as both.
            textHits += c.r > 240 && c.g > 240;
            shadowHits += c.b > 240 && c.r < 10;
        }
    }
    EXPECT_GT(textHits, 50);
    EXPECT_GT(shadowHits, 50);
}

TEST_F(LabelTest, RichTextBreaksAtNewLinesAndWrapsAtItsWidth) {
    auto rich = RichText::create();
    rich->pushBackElement(
        RichElementText::create(0, Color3B::RED, 255, "first line", kLatinFont, 20));
    rich->pushBackElement(RichElementNewLine::create(0));
    rich->pushBackElement(RichElementText::create(1, Color3B::GREEN, 255, "second", kLatinFont, 20,
                                                  RichElementText::OUTLINE_FLAG, "", Color3B::BLACK,
                                                  2));
    rich->formatText();
    EXPECT_EQ(rich->getLineCount(), 2);
    EXPECT_EQ(rich->getDisplayText(), "first line\nsecond");

    auto wrapped = RichText::create();
    // Stops the node from sizing itself to its content, so that the width of 90 set next is the
    // one lines wrap at.
    wrapped->ignoreContentAdaptWithSize(false);
    wrapped->setContentSize({90, 200});
    wrapped->pushBackElement(RichElementText::create(
        0, Color3B::WHITE, 255, "many words that cannot share one line", kLatinFont, 20));
    wrapped->formatText();
    EXPECT_GE(wrapped->getLineCount(), 3);
    for (Node* child : wrapped->getChildren()) {
        // The sums take a child's position as its bottom-left corner; the half unit allows for
        // rounding.
        EXPECT_LE(child->getPositionX() + child->getContentSize().width, 90.5f);
        EXPECT_LE(child->getPositionY() + child->getContentSize().height, 200.5f);
    }
}

}  // namespace engine::test
