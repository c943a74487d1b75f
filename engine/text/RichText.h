#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/text/RichElement.h"
#include "engine/text/RichElementNewLine.h"
#include "engine/text/RichElementText.h"

namespace engine {

class Label;

// Lines of differently styled text runs. With content adaption on (the default) every run
// stays on its line and the node's size follows the text; with it off, the node keeps the
// size it is given and runs wrap at its width (between words, or between CJK characters),
// lines starting from its top. Each run becomes a Label child when the text is laid out.
class RichText : public Node {
  public:
    enum class HorizontalAlignment { LEFT, CENTER, RIGHT };

    static RefPtr<RichText> create();
    bool init() override;
    std::string getClassName() const override { return "RichText"; }
    // The texts of the runs, "\n" for line breaks.
    std::string getDisplayText() const override;

    void pushBackElement(RichElement* element);
    void insertElement(RichElement* element, int index);
    void removeElement(int index);
    void removeElement(RichElement* element);
    std::size_t getElementCount() const { return _elements.size(); }

    void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return _ignoreSize; }
    void setContentSize(const Size& size) override;
    void setHorizontalAlignment(HorizontalAlignment alignment);
    HorizontalAlignment getHorizontalAlignment() const { return _alignment; }
    // Runs with a link (url) get this shadow.
    void setAnchorTextShadow(bool enable, const Color3B& color = Color3B::BLACK,
                             const Size& offset = Size{2.f, -2.f}, int blurRadius = 0);

    // Lays the runs out now (also done before drawing when something changed).
    void formatText();
    // The line count of the last layout.
    int getLineCount() const { return _lineCount; }

    void visit(Renderer* renderer, const AffineTransform& parentTransform,
               std::uint32_t parentFlags) override;

    RichText() = default;

  private:
    RefPtr<Label> makeLabel(const RichElementText& element, const std::string& text) const;

    std::vector<RefPtr<RichElement>> _elements;
    bool _ignoreSize = true;
    Size _customSize;
    HorizontalAlignment _alignment = HorizontalAlignment::LEFT;
    bool _anchorShadow = false;
    Color3B _anchorShadowColor = Color3B::BLACK;
    Size _anchorShadowOffset{2.f, -2.f};
    int _anchorShadowBlur = 0;
    bool _dirty = true;
    int _lineCount = 0;
};

}  // namespace engine
