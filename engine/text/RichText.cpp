/*
 * Turns a list of styled runs into rows of Label children. Edits to the list, size or alignment
 * set _dirty; visit sees the flag and calls formatText, which drops the old children, splits the
 * runs into lines and positions the new labels. Line count, children and an adapted content size
 * therefore describe the last layout, and code that needs them right after an edit must call
 * formatText first. makeLabel serves both to measure trial pieces during wrapping and to build the
 * labels that are kept.
 */
#include "engine/text/RichText.h"

#include <algorithm>

#include "engine/text/Label.h"
#include "engine/text/TextLayout.h"

namespace engine {

namespace {

// The ending is compared in lower case, so "Title.TTF" counts as a file. The unsigned char
// parameter below matters because std::tolower is undefined for negative values, which UTF-8 bytes
// can be as plain char.
bool isFontFile(const std::string& name) {
    auto ends = [&](const char* ext) {
        std::string e = ext;
        if (name.size() < e.size()) {
            return false;
        }
        std::string tail = name.substr(name.size() - e.size());
        std::transform(tail.begin(), tail.end(), tail.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return tail == e;
    };
    return ends(".ttf") || ends(".otf") || ends(".ttc");
}

// Words with their trailing spaces, and single CJK characters.
std::vector<std::string> tokens(const std::string& text) {
    std::vector<std::string> out;
    std::u32string chars = TextLayout::decodeUtf8(text);
    std::string cur;
    bool trailingSpace = false;
    for (char32_t c : chars) {
        bool space = c == U' ' || c == U'\t';
        bool cjk = (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
                   (c >= 0xFF00 && c <= 0xFFEF);
        // A word closes at the first non-space after its spaces: "ab  cd" gives "ab  " and "cd". A
        // CJK character closes the word before it and is then pushed alone.
        if ((!space && trailingSpace) || cjk) {
            if (!cur.empty()) {
                out.push_back(cur);
            }
            cur.clear();
            trailingSpace = false;
        }
        TextLayout::appendUtf8(cur, c);
        if (space) {
            trailingSpace = true;
        }
        if (cjk) {
            out.push_back(cur);
            cur.clear();
        }
    }
    if (!cur.empty()) {
        out.push_back(cur);
    }
    return out;
}

std::string trimLeft(const std::string& s) {
    std::size_t i = s.find_first_not_of(" \t");
    return i == std::string::npos ? std::string() : s.substr(i);
}

}  // namespace

RefPtr<RichText> RichText::create() {
    return createWith(&RichText::init);
}

bool RichText::init() {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

std::string RichText::getDisplayText() const {
    std::string out;
    for (const auto& e : _elements) {
        if (e->getType() == RichElement::Type::NEWLINE) {
            out += "\n";
        } else {
            // The cast relies on the type tag: an element that is not a NEWLINE must be a
            // RichElementText.
            out += static_cast<const RichElementText&>(*e).getText();
        }
    }
    return out;
}

void RichText::pushBackElement(RichElement* element) {
    if (element) {
        _elements.emplace_back(element);
        _dirty = true;
    }
}

void RichText::insertElement(RichElement* element, int index) {
    if (!element) {
        return;
    }
    // Out-of-range positions are pulled in: with 4 elements, -3 inserts at the front and 99
    // appends.
    auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(_elements.size())));
    _elements.insert(_elements.begin() + static_cast<std::ptrdiff_t>(at),
                     RefPtr<RichElement>(element));
    _dirty = true;
}

void RichText::removeElement(int index) {
    // Unlike insertElement, a bad index is ignored, not clamped, so no unintended element is
    // removed.
    if (index >= 0 && static_cast<std::size_t>(index) < _elements.size()) {
        _elements.erase(_elements.begin() + index);
        _dirty = true;
    }
}

void RichText::removeElement(RichElement* element) {
    // Only the first match goes; an element that was added twice stays in the list once.
    auto it = std::find_if(_elements.begin(), _elements.end(),
                           [element](const RefPtr<RichElement>& e) { return e.get() == element; });
    if (it != _elements.end()) {
        _elements.erase(it);
        _dirty = true;
    }
}

void RichText::ignoreContentAdaptWithSize(bool ignore) {
    _ignoreSize = ignore;
    _dirty = true;
}

void RichText::setContentSize(const Size& size) {
    // Kept apart from the node's content size because formatText overwrites that with the measured
    // size while adapting. Wrapping can then still use the requested width after adaption is
    // switched off.
    _customSize = size;
    Node::setContentSize(size);
    _dirty = true;
}

void RichText::setHorizontalAlignment(HorizontalAlignment alignment) {
    _alignment = alignment;
    _dirty = true;
}

void RichText::setAnchorTextShadow(bool enable, const Color3B& color, const Size& offset,
                                   int blurRadius) {
    _anchorShadow = enable;
    _anchorShadowColor = color;
    _anchorShadowOffset = offset;
    _anchorShadowBlur = blurRadius;
    _dirty = true;
}

RefPtr<Label> RichText::makeLabel(const RichElementText& e, const std::string& text) const {
    RefPtr<Label> label = isFontFile(e.getFontName())
                              ? Label::createWithTTF(text, e.getFontName(), e.getFontSize())
                              : Label::createWithSystemFont(text, e.getFontName(), e.getFontSize());
    if (!label) {
        return nullptr;
    }
    label->setColor(e.getColor());
    label->setOpacity(e.getOpacity());
    unsigned flags = e.getFlags();
    if (flags & RichElementText::OUTLINE_FLAG) {
        // Effect colours carry no alpha of their own and get 255; the run's opacity is set on the
        // label as a whole.
        label->enableOutline(Color4B{e.getOutlineColor(), 255}, e.getOutlineSize());
    }
    if (flags & RichElementText::SHADOW_FLAG) {
        label->enableShadow(Color4B{e.getShadowColor(), 255}, e.getShadowOffset(),
                            e.getShadowBlurRadius());
    }
    // Applied after the run's own shadow so that the link shadow replaces it. The test is a
    // non-empty url, not URL_FLAG.
    if (_anchorShadow && !e.getUrl().empty()) {
        label->enableShadow(Color4B{_anchorShadowColor, 255}, _anchorShadowOffset,
                            _anchorShadowBlur);
    }
    // formatText positions each label by the bottom left corner of its place in the line.
    label->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    return label;
}

void RichText::formatText() {
    _dirty = false;
    // The children are rebuilt from _elements alone, so a child that other code added to this node
    // is removed as well.
    removeAllChildren();
    // A width of 0 or less turns wrapping off, also when content adaption is off.
    float wrap = _ignoreSize ? 0.f : _customSize.width;
    // Starting with one line keeps lines.back() valid; a RichText without elements thus reports
    // one line.
    std::vector<std::vector<RefPtr<Label>>> lines(1);
    float x = 0.f;
    auto newLine = [&] {
        lines.emplace_back();
        x = 0.f;
    };
    for (const auto& element : _elements) {
        if (element->getType() == RichElement::Type::NEWLINE) {
            newLine();
            continue;
        }
        const auto& e = static_cast<const RichElementText&>(*element);
        std::string rest = e.getText();
        bool firstParagraph = true;
        while (true) {
            std::size_t nl = rest.find('\n');
            std::string para = rest.substr(0, nl);
            // The first paragraph continues the line the previous run ended on; only the text
            // after a "\n" begins a new one.
            if (!firstParagraph) {
                newLine();
            }
            firstParagraph = false;
            if (wrap <= 0.f) {
                if (!para.empty()) {
                    if (RefPtr<Label> l = makeLabel(e, para)) {
                        x += l->getContentSize().width;
                        lines.back().push_back(l);
                    }
                }
            } else {
                std::string piece;
                RefPtr<Label> pieceLabel;
                for (const std::string& token : tokens(para)) {
                    std::string candidate = piece + token;
                    RefPtr<Label> probe = makeLabel(e, candidate);
                    if (!probe) {
                        break;
                    }
                    // The second half of the test lets an overlong token stay on a line that is
                    // still empty, since breaking there would only add a blank line. With wrap 100
                    // and x 60, a 50 wide candidate gives 110 and breaks.
                    if (x + probe->getContentSize().width > wrap && (x > 0.f || !piece.empty())) {
                        if (pieceLabel) {
                            lines.back().push_back(pieceLabel);
                        }
                        newLine();
                        // Spaces at the break are dropped. A token of spaces leaves an empty piece
                        // and no label, and the next token starts the line.
                        piece = trimLeft(token);
                        pieceLabel = piece.empty() ? nullptr : makeLabel(e, piece);
                        continue;
                    }
                    piece = candidate;
                    pieceLabel = probe;
                }
                // Advancing x lets the next element go on behind this piece on the same line.
                if (pieceLabel) {
                    x += pieceLabel->getContentSize().width;
                    lines.back().push_back(pieceLabel);
                }
            }
            // Leaving here is required: npos + 1 wraps to 0, so the substr below would return the
            // same text forever.
            if (nl == std::string::npos) {
                break;
            }
            rest = rest.substr(nl + 1);
        }
    }
    // Place the lines from the top down.
    float totalHeight = 0.f;
    float maxWidth = 0.f;
    std::vector<float> heights, widths;
    for (const auto& line : lines) {
        float h = 0.f, w = 0.f;
        for (const auto& l : line) {
            // The tallest label sets the height of the row, and the others share its bottom edge.
            h = std::max(h, l->getContentSize().height);
            w += l->getContentSize().width;
        }
        if (line.empty() && !lines.empty()) {
            h = 0.f;
        }
        heights.push_back(h);
        widths.push_back(w);
        totalHeight += h;
        maxWidth = std::max(maxWidth, w);
    }
    Size size = _ignoreSize ? Size{maxWidth, totalHeight} : _customSize;
    // The base version is called on purpose. The override would store the measured size as
    // _customSize and set _dirty again, causing a new layout on each visit.
    Node::setContentSize(size);
    float top = size.height;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The y axis points up, so lines are stacked downwards from the top edge. In a height of
        // 50, lines of 20 and 30 get y = 30 and y = 0.
        float y = top - heights[i];
        float x0 = 0.f;
        if (_alignment == HorizontalAlignment::CENTER) {
            // A 120 wide line in a width of 200 starts at 40 when centred and at 80 when
            // right-aligned.
            x0 = (size.width - widths[i]) * 0.5f;
        } else if (_alignment == HorizontalAlignment::RIGHT) {
            x0 = size.width - widths[i];
        }
        for (const auto& l : lines[i]) {
            l->setPosition(x0, y);
            x0 += l->getContentSize().width;
            addChild(l);
        }
        top = y;
    }
    _lineCount = static_cast<int>(lines.size());
}

void RichText::visit(Renderer* renderer, const AffineTransform& parentTransform,
                     std::uint32_t parentFlags) {
    // Must precede Node::visit so that the new labels are already children when the node is
    // traversed. Several edits between two visits cost one layout.
    if (_dirty) {
        formatText();
    }
    Node::visit(renderer, parentTransform, parentFlags);
}

}  // namespace engine
