/*
 * Draws one text inside a fixed box and scales it down when it is too large. Initialisation copies
 * a font style into the box, then builds a container holding a label. Each new text goes through
 * setText, which picks a font for its characters, undoes the old scale, computes a new one and
 * ends in onTextResize, where the container and any icon are placed. The content size stays as
 * created, while boxWidth and boxHeight hold the room used for fitting, so an icon can narrow the
 * text without moving the box's edges.
 */
#include "ui/TextBox.h"

#include <algorithm>

#include "engine/text/Label.h"
#include "text/LanguageManager.h"
#include "text/StringUtil.h"

namespace {

constexpr char LUCKIEST_GUY[] = "Luckiest Guy";
const engine::Color3B GRAY_TEXT{204, 204, 204};
const engine::Color3B GRAY_EFFECT{136, 136, 136};
// The y axis points up here, so the shadow falls two units to the right and two down.
const engine::Size SHADOW_OFFSET{2.f, -2.f};

engine::TextHAlignment lineAlignment(int column) {
    switch (column) {
        case 0:
            return engine::TextHAlignment::LEFT;
        case 2:
            return engine::TextHAlignment::RIGHT;
        default:
            return engine::TextHAlignment::CENTER;
    }
}

// Decides only the font a box starts with; setText chooses again from the characters of each text.
bool usesSystemFont(const std::string& languageCode) {
    return languageCode == "zh" || languageCode == "ja";
}

}  // namespace

// Names must match exactly, case included. Any other name, even an empty one, falls back to the
// Arial file, so the result is never empty.
std::string TextBox::getFontFileFor(const std::string& name) {
    if (name == "GROBOLD") {
        return "fonts/GROBOLD.ttf";
    }
    if (name == "Berlin Sans FB Demi") {
        return "fonts/BerlinSansFBDemi-Bold.ttf";
    }
    if (name == "NanumGothicBold") {
        return "fonts/NanumGothicBold.ttf";
    }
    return "fonts/ArialBold.ttf";
}

engine::RefPtr<TextBox> TextBox::create(int width, int height, const std::string& styleCode,
                                        int fontSize, TextAlign align, TextOverFlow overflow,
                                        int extraA, int extraB) {
    return engine::createWith(&TextBox::initWithParams, width, height, styleCode, fontSize, align,
                              overflow, extraA, extraB);
}

engine::RefPtr<TextBox> TextBox::create() {
    return create(0, 0, "", 0, ALIGN_CENTER, OVERFLOW_SHRINK, 0, 0);
}

bool TextBox::initWithParams(int width, int height, const std::string& styleCode, int size,
                             TextAlign textAlign, TextOverFlow textOverflow, int a, int b) {
    if (!Node::init()) {
        return false;
    }
    setContentSize({static_cast<float>(width), static_cast<float>(height)});
    boxWidth = width;
    boxHeight = height;
    // A code out of range is pulled to the nearest end, 9 becoming 8, so column() and row() stay
    // within 0 to 2.
    align = static_cast<TextAlign>(std::clamp(static_cast<int>(textAlign), 0, 8));
    overflow = textOverflow;
    extraA = a;
    extraB = b;

    LanguageManager* language = LanguageManager::getInstace();
    // With an empty style code the default style also supplies the size, and the requested size
    // plays no part.
    std::unique_ptr<FontStyle> style = styleCode.empty() ? LanguageManager::getDefaultFontStyle()
                                                         : language->getFontStyle(styleCode, size);
    fontSize = style->fontsize;
    fontName = style->fontname;
    textColor = style->fontcolor;
    outlineColor = style->strokecolor;
    shadowColor = style->shadowcolor;
    outlineSize = style->strokesize;
    shadowSize = style->shadowsize;

    // Alignment moves this container while the label stays at its origin. Cascading lets a colour
    // or opacity set on the container reach the label.
    container = engine::Node::create();
    container->setCascadeColorEnabled(true);
    container->setCascadeOpacityEnabled(true);
    addChild(container);

    const bool system = usesSystemFont(language->languageCode);
    // A system font needs no file, so fontFile stays empty until setText moves the label to a file
    // font.
    if (!system) {
        fontFile = getFontFileFor(fontName);
    }
    if (!makeLabel(system)) {
        return false;
    }
    onTextResize();
    return true;
}

bool TextBox::makeLabel(bool systemFont) {
    const float size = static_cast<float>(std::max(1, fontSize));
    label = systemFont ? engine::Label::createWithSystemFont(PROBE_TEXT, "", size)
                       : engine::Label::createWithTTF(PROBE_TEXT, fontFile, size);
    if (!label) {
        return false;
    }
    // The probe text is cleared before the label joins the container, so it is not drawn. setText
    // could not do this, because it ignores an empty text.
    label->setString("");
    // This aligns wrapped lines with each other; placing the text as a whole is the work of
    // onTextResize.
    label->setHorizontalAlignment(lineAlignment(column()));
    applyEffects();
    container->addChild(label);
    return true;
}

// Chooses between the style's colours and the fixed greys without overwriting the stored ones, so
// toGray(false) can bring the style back. A shadow or outline size of zero leaves that effect
// untouched rather than switching it off.
void TextBox::applyEffects() {
    if (!label) {
        return;
    }
    label->setTextColor(engine::Color4B{gray ? GRAY_TEXT : textColor, 255});
    if (shadowSize > 0.f) {
        label->enableShadow(engine::Color4B{gray ? GRAY_EFFECT : shadowColor, 255}, SHADOW_OFFSET,
                            static_cast<int>(shadowSize));
    }
    if (outlineSize > 0.f) {
        label->enableOutline(engine::Color4B{gray ? GRAY_EFFECT : outlineColor, 255},
                             static_cast<int>(outlineSize));
    }
}

// Needs an existing label, which setText has checked. The effects are applied last so that the
// label carries the box's colours after the font change.
void TextBox::useFontFile(const std::string& file) {
    fontFile = file;
    engine::Label::TTFConfig config = label->getTTFConfig();
    config.fontFilePath = file;
    config.fontSize = static_cast<float>(std::max(1, fontSize));
    label->setTTFConfig(config);
    applyEffects();
}

void TextBox::setText(const std::string& text) {
    if (!label) {
        return;
    }
    if (!text.empty()) {
        // The font is settled before anything is measured, because the fit depends on the glyphs
        // finally used.
        const bool intl = StringUtil::checkInternationalChar(text);
        if (label->isSystemFont() && !intl) {
            useFontFile(getFontFileFor(fontName));
        } else if (!label->isSystemFont() && intl) {
            // The name handed back replaces fontName, so later lookups start from it.
            fontName = LanguageManager::getInstace()->getFontName(fontName);
            useFontFile(getFontFileFor(fontName));
        }
        if (fontName == LUCKIEST_GUY) {
            // Integer division: a size of 42 gives -4, which onTextResize adds to y and so lowers
            // the text by four units.
            yOffset = -fontSize / 10;
        }
        label->setString(text);
        // Undoes an earlier shrink; without this a short text following a long one would stay
        // small.
        if (label->getScaleX() < 1.f) {
            label->setScale(1.f);
        }
        const engine::Size& size = label->getContentSize();
        if (size.width > 0.f && size.height > 0.f) {
            // In a 200 x 50 box, a text of 400 x 40 gives 0.5 by width and 1.25 by height; the
            // smaller, 0.5, becomes the scale. Wrapped text looks at the height alone, since its
            // width is already limited by the line width.
            const float byHeight = static_cast<float>(boxHeight) / size.height;
            const float m = multiLine
                                ? byHeight
                                : std::min(static_cast<float>(boxWidth) / size.width, byHeight);
            // A factor of 1 or more means the text fits and is not enlarged. Zero or less comes
            // from a box without room, such as the default 0 x 0 one, and leaves the scale alone.
            if (m > 0.f && m < 1.f) {
                label->setScale(m);
            }
        }
        if (label->getStringNumLines() > 1 && !label->isSystemFont()) {
            label->setLineHeight(label->getFontSize());
        }
    }
    onTextResize();
}

void TextBox::setCode(const std::string& textCode) {
    setText(LanguageManager::getInstace()->getText(textCode));
}

std::string TextBox::getText() const {
    return label ? label->getString() : std::string();
}

void TextBox::setTextSize(int size) {
    fontSize = size;
    if (label) {
        label->setFontSize(static_cast<float>(size));
    }
}

void TextBox::setMultiLine(int maxLineWidth, int) {
    // Set before the refit below, which reads it to leave the width out.
    multiLine = true;
    if (!label) {
        return;
    }
    label->setMaxLineWidth(static_cast<float>(maxLineWidth));
    if (!label->isSystemFont()) {
        label->setLineHeight(label->getFontSize());
    }
    // A text shown before was fitted as one line: fit it again as the lines it now wraps to.
    if (!label->getString().empty()) {
        setText(getText());
    }
}

void TextBox::addIcon(engine::Node* icon, int gap, bool onLeft) {
    if (!icon) {
        return;
    }
    // The layout finds the icon by its tag, so an earlier one has to go before the new one is
    // added.
    removeChildByTag(ICON_TAG, true);
    const float iw = icon->getContentSize().width * icon->getScaleX();
    const float ih = icon->getContentSize().height * icon->getScaleY();
    // With a box of 200, an icon 30 wide and a gap of 10, the text keeps 160. The content size
    // stays 200.
    boxWidth -= static_cast<int>(iw) + gap;
    iconGap = gap;
    if (ih > static_cast<float>(boxHeight)) {
        boxHeight = static_cast<int>(ih);
    }
    iconOnLeft = onLeft;
    const float half = static_cast<float>(boxWidth) / 2.f;
    // This x is provisional: the layout run by setText places the icon next to the text. It leaves
    // y alone.
    icon->setPosition(onLeft ? iw / 2.f - half : half - iw / 2.f, 0.f);
    addChild(icon, 0, ICON_TAG);
    // The text shown was fitted to the wider box: fit it to what the icon leaves.
    setText(getText());
}

void TextBox::addLeftIcon(engine::Node* icon, int gap, int y) {
    if (!icon) {
        return;
    }
    removeChildByTag(ICON_TAG, true);
    const float iw = icon->getContentSize().width * icon->getScaleX();
    boxWidth -= static_cast<int>(iw) + gap;
    iconGap = gap;
    // The given y lasts, because the layout changes only the icon's x.
    icon->setPosition(iw / 2.f - static_cast<float>(boxWidth) / 2.f, static_cast<float>(y));
    addChild(icon, 0, ICON_TAG);
    setText(getText());
}

float TextBox::getTextWidth() const {
    return label ? label->getContentSize().width * label->getScaleX() : 0.f;
}

float TextBox::getTextHeight() const {
    return label ? label->getContentSize().height * label->getScaleY() : 0.f;
}

// The colour is not stored, so the next toGray or font switch replaces it with the style's colour
// or the grey.
void TextBox::changeTextColor(const engine::Color4B& color) {
    if (label) {
        label->setTextColor(color);
    }
}

void TextBox::setStoke(const engine::Color3B& color, float size, int opacityPercent) {
    if (!label) {
        return;
    }
    // 50 percent gives 127. Clamping comes before the narrowing to a byte, where a value above 255
    // would wrap round.
    const int alpha = std::clamp(opacityPercent * 255 / 100, 0, 255);
    label->enableOutline(engine::Color4B{color, static_cast<std::uint8_t>(alpha)},
                         static_cast<int>(size));
}

void TextBox::toGray(bool makeGray) {
    gray = makeGray;
    applyEffects();
}

// Works out where the text's centre lies relative to the box's centre, then shifts it to make room
// for an icon.
void TextBox::onTextResize() {
    if (!label || !container) {
        return;
    }
    const float tw = label->getContentSize().width * label->getScaleX();
    const float th = label->getContentSize().height;
    const float w = getContentSize().width;
    const float h = getContentSize().height;
    const float room = static_cast<float>(boxWidth);
    engine::Node* icon = getChildByTag(ICON_TAG);
    const bool hasIcon = icon != nullptr;
    float x = 0.f;
    float y = 0.f;
    switch (column()) {
        case 0:
            x = tw / 2.f - w / 2.f;
            break;
        case 2:
            // The text's right edge at the right end of the text room, which ends short of the
            // box's right side when the icon is on that side.
            x = (hasIcon && !iconOnLeft ? room - w / 2.f : w / 2.f) - tw / 2.f;
            break;
        default:
            break;
    }
    switch (row()) {
        case 0:
            y = h / 2.f - th / 2.f;
            break;
        case 2:
            y = th / 2.f - h / 2.f;
            break;
        default:
            break;
    }
    y += static_cast<float>(yOffset);
    if (hasIcon) {
        const float iw = icon->getContentSize().width * icon->getScaleX();
        const float r = iw / 2.f;
        const float gap = static_cast<float>(iconGap);
        float shift = 0.f;
        if (column() == 1) {
            // Centres icon and text as one group. With an icon of 30, a gap of 10 and a text of
            // 100, the text moves 20 right and spans -30 to 70, the icon spans -70 to -40, and the
            // group runs from -70 to 70.
            shift = r + gap / 2.f;
        } else if (column() == 0 && iconOnLeft) {
            // A left-aligned text keeps its left edge when the icon follows it.
            shift = iw + gap;
        }
        if (iconOnLeft) {
            x += shift;
            icon->setPositionX(x - tw / 2.f - gap - r);
        } else {
            x -= shift;
            // For right-aligned text in a box of 200 with an icon of 30 and a gap of 10, the text
            // ends at 60 and the icon's centre lands on 85, so its right edge meets the box's at
            // 100.
            icon->setPositionX(x + tw / 2.f + gap + r);
        }
    }
    container->setPosition(x, y);
}
