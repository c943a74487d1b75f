/*
 * Draws text through an engine rich text node whose size and horizontal alignment are fixed at
 * init. The style looked up there is kept, and later pushes take their font file and outline from
 * it, while colour and size come with each push. Pushes accumulate: nothing here clears earlier
 * runs.
 */
#include "ui/RichTextBox.h"

#include <algorithm>
#include <vector>

#include "engine/text/RichElement.h"
#include "engine/text/RichText.h"
#include "text/LanguageManager.h"
#include "text/StringUtil.h"
#include "ui/TextBox.h"

namespace {

const engine::Size SHADOW_OFFSET{2.f, -2.f};

// Takes the alignment value divided by three, so 0 to 2 are left, 3 to 5 centre and 6 to 8 right;
// 7 / 3 = 2 gives RIGHT.
engine::RichText::HorizontalAlignment lineAlignment(int column) {
    switch (column) {
        case 0:
            return engine::RichText::HorizontalAlignment::LEFT;
        case 2:
            return engine::RichText::HorizontalAlignment::RIGHT;
        default:
            return engine::RichText::HorizontalAlignment::CENTER;
    }
}

}  // namespace

engine::RefPtr<RichTextBox> RichTextBox::create(int width, int height, const std::string& styleCode,
                                                int size, TextAlign align, TextOverFlow overflow,
                                                int a, int b) {
    return engine::createWith(&RichTextBox::initWithParams, width, height, styleCode, size, align,
                              overflow, a, b);
}

engine::RefPtr<RichTextBox> RichTextBox::create() {
    return create(0, 0, "", 0, ALIGN_CENTER, OVERFLOW_SHRINK, 0, 0);
}

bool RichTextBox::initWithParams(int width, int height, const std::string& styleCode, int size,
                                 TextAlign textAlign, TextOverFlow, int, int) {
    if (!Node::init()) {
        return false;
    }
    const engine::Size box{static_cast<float>(width), static_cast<float>(height)};
    setContentSize(box);
    boxWidth = width;
    boxHeight = height;
    // Held to 0..8 so that the division by three below yields a column of 0, 1 or 2.
    align = static_cast<TextAlign>(std::clamp(static_cast<int>(textAlign), 0, 8));

    // An empty code takes the default style, and the size argument then plays no part.
    std::unique_ptr<FontStyle> style =
        styleCode.empty() ? LanguageManager::getDefaultFontStyle()
                          : LanguageManager::getInstace()->getFontStyle(styleCode, size);
    textStyle = *style;

    richText = engine::RichText::create();
    richText->ignoreContentAdaptWithSize(false);
    richText->setContentSize(box);
    richText->setHorizontalAlignment(lineAlignment(static_cast<int>(align) / 3));
    addChild(richText);
    return true;
}

// Tags restart at 0 with each push: "a\nb" adds text 0, break 0, text 1. No break precedes the
// first line, so a second push continues on the line where the previous one ended.
void RichTextBox::PushElement(const std::string& text, int size, const engine::Color3B& color) {
    if (!richText) {
        return;
    }
    std::vector<std::string> lines;
    StringUtil::split(text, lines, "\n");
    // The runs are drawn with the style's font file, so they match the game's other labels.
    const std::string font = TextBox::getFontFileFor(textStyle.fontname);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int tag = static_cast<int>(i);
        if (i > 0) {
            richText->pushBackElement(engine::RichElementNewLine::create(tag - 1, color, 255));
        }
        richText->pushBackElement(engine::RichElementText::create(
            tag, color, 255, lines[i], font, static_cast<float>(size),
            engine::RichElementText::OUTLINE_FLAG, "", textStyle.strokecolor,
            static_cast<int>(textStyle.strokesize), engine::Color3B::BLACK, SHADOW_OFFSET, 0));
    }
    richText->setAnchorTextShadow(true, engine::Color3B::BLACK, SHADOW_OFFSET, 0);
}

// For example red 255, green 128, blue 0 gives 255 + 128 * 256 = 33023.
int RichTextBox::getFontColor() const {
    return textStyle.fontcolor.r | (textStyle.fontcolor.g << 8) | (textStyle.fontcolor.b << 16);
}
