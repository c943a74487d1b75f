/*
 * Creates a styled run in two steps: the constructor sets the base part, then the remaining style
 * is written field by field.
 */
#include "engine/text/RichElementText.h"

namespace engine {

RefPtr<RichElementText> RichElementText::create(int tag, const Color3B& color, std::uint8_t opacity,
                                                const std::string& text,
                                                const std::string& fontName, float fontSize,
                                                unsigned flags, const std::string& url,
                                                const Color3B& outlineColor, int outlineSize,
                                                const Color3B& shadowColor,
                                                const Size& shadowOffset, int shadowBlurRadius) {
    // This static member can write the private fields directly. They have no setters, so once the
    // element is returned a different text or style needs a new element.
    auto e = makeRef<RichElementText>(tag, color, opacity);
    e->_text = text;
    e->_fontName = fontName;
    e->_fontSize = fontSize;
    e->_flags = flags;
    e->_url = url;
    e->_outlineColor = outlineColor;
    e->_outlineSize = outlineSize;
    e->_shadowColor = shadowColor;
    e->_shadowOffset = shadowOffset;
    e->_shadowBlur = shadowBlurRadius;
    return e;
}

}  // namespace engine
