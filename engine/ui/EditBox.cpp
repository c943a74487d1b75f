/*
 * Keeps one line of text and shows it through a label, with a drawn caret placed by measuring that
 * text. Setters and typed input change the fields and then call refresh, which rebuilds label and
 * caret from them. A touch released inside opens editing by making the box the active
 * TextInputTarget; a touch outside, Return or leaving the scene clears it. The _ending flag tells
 * detachedFromInput that the caller handles the end itself, so the delegate is not also told
 * UNKNOWN. Typed changes reach the delegate, while setText and setMaxLength change the text
 * without telling it.
 */
#include "engine/ui/EditBox.h"

#include <algorithm>
#include <cctype>

#include "engine/event/EventDispatcher.h"
#include "engine/event/Touch.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/text/TextLayout.h"

namespace engine {

namespace {

constexpr float kPadding = 6.f;

// Decides from the name alone, ignoring case: "Fonts/Main.TTF" is a file, "Arial" a system family.
// The file itself is not looked for.
bool isFontFile(const std::string& name) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto ends = [&](const std::string& ext) {
        // The length test comes first because the subtraction below is unsigned and would wrap for
        // a name shorter than the extension.
        return lower.size() >= ext.size() &&
               lower.compare(lower.size() - ext.size(), ext.size(), ext) == 0;
    };
    return ends(".ttf") || ends(".otf") || ends(".ttc");
}

// The first `count` characters of UTF-8 text.
std::string firstCharacters(const std::string& text, std::size_t count) {
    // Counts decoded code points, since a cut at a byte count could split a multi-byte character.
    std::u32string chars = TextLayout::decodeUtf8(text);
    std::string out;
    for (std::size_t i = 0; i < chars.size() && i < count; ++i) {
        TextLayout::appendUtf8(out, chars[i]);
    }
    return out;
}

}  // namespace

RefPtr<EditBox> EditBox::create(const Size& size, Scale9Sprite* background) {
    return createWith(&EditBox::initWithSizeAndBackground, size, background);
}

RefPtr<EditBox> EditBox::create(const Size& size, const std::string& backgroundFile) {
    // The local reference keeps the sprite alive until the box has taken its own.
    RefPtr<Scale9Sprite> bg = Scale9Sprite::create(backgroundFile);
    return create(size, bg.get());
}

EditBox::~EditBox() {
    if (TextInputTarget::getActive() == this) {
        // Set before detaching, so the delegate is not called with a box that is being destroyed.
        _ending = true;
        TextInputTarget::setActive(nullptr);
    }
}

bool EditBox::initWithSizeAndBackground(const Size& size, Scale9Sprite* background) {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    _background = background;
    if (_background) {
        _background->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        // The z orders put the background (-1) behind the label and the caret (1) in front of it.
        Node::addChild(_background, -1);
    }
    _label = Label::createWithSystemFont("", _fontName, static_cast<float>(_fontSize));
    if (!_label) {
        return false;
    }
    Node::addChild(_label);
    _caret = DrawNode::create();
    _caret->setVisible(false);
    Node::addChild(_caret, 1);
    // Comes last because it runs refresh, which checks only the label for null and then uses the
    // caret as well.
    setContentSize(size);
    return true;
}

std::string EditBox::getDisplayText() const {
    return _text.empty() ? _placeholder : _text;
}

void EditBox::setContentSize(const Size& size) {
    Node::setContentSize(size);
    if (_background) {
        _background->setContentSize(size);
    }
    refresh();
}

void EditBox::setText(const std::string& text) {
    // Text over the limit is cut, not refused: with a limit of 3, "hello" becomes "hel".
    _text = _maxLength > 0 ? firstCharacters(text, static_cast<std::size_t>(_maxLength)) : text;
    refresh();
}

void EditBox::setPlaceHolder(const std::string& text) {
    _placeholder = text;
    refresh();
}

void EditBox::setFont(const std::string& fontName, int fontSize) {
    _fontName = fontName;
    _fontSize = std::max(1, fontSize);
    refresh();
}

void EditBox::setFontColor(const Color4B& color) {
    _fontColor = color;
    refresh();
}

void EditBox::setPlaceholderFont(const std::string& fontName, int fontSize) {
    _placeholderFontName = fontName;
    _placeholderFontSize = std::max(1, fontSize);
    refresh();
}

void EditBox::setPlaceholderFontColor(const Color4B& color) {
    _placeholderColor = color;
    refresh();
}

void EditBox::setMaxLength(int length) {
    _maxLength = length;
    if (_maxLength > 0) {
        _text = firstCharacters(_text, static_cast<std::size_t>(_maxLength));
    }
    refresh();
}

void EditBox::setInputFlag(InputFlag flag) {
    // Only PASSWORD has an effect here; any other flag turns masking off again.
    _password = flag == InputFlag::PASSWORD;
    refresh();
}

void EditBox::setTextHorizontalAlignment(TextHAlignment alignment) {
    _alignment = alignment;
    refresh();
}

// Rebuilds everything shown from the fields, so each setter can call it in any order. Before the
// label exists it does nothing, and the values wait for the first call from init.
void EditBox::refresh() {
    if (!_label) {
        return;
    }
    bool placeholder = _text.empty();
    const std::string& font = placeholder ? _placeholderFontName : _fontName;
    int size = placeholder ? _placeholderFontSize : _fontSize;
    if (isFontFile(font)) {
        // The font is switched only when its kind or name differs from what the label already has.
        if (_label->isSystemFont() || _label->getFontFile() != font) {
            _label->setFontFile(font);
        }
    } else if (!_label->isSystemFont() || _label->getSystemFontName() != font) {
        _label->setSystemFontName(font);
    }
    _label->setFontSize(static_cast<float>(size));
    std::string shown = _text;
    if (_password) {
        // One asterisk for each character, not each byte. The caret is measured on this masked
        // string too, so it follows the asterisks and not the real letters.
        shown.assign(TextLayout::countCharacters(_text), '*');
    }
    _label->setString(placeholder ? _placeholder : shown);
    _label->setTextColor(placeholder ? _placeholderColor : _fontColor);
    const Size& box = getContentSize();
    _label->setDimensions(std::max(1.f, box.width - 2.f * kPadding), box.height);
    _label->setAlignment(_alignment, TextVAlignment::CENTER);
    _label->setOverflow(Label::Overflow::CLAMP);
    _label->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    _label->setPosition(kPadding, 0.f);

    // Caret right after the text, on the text's line.
    _caret->clear();
    // Stays 0 while the placeholder shows, so the caret stands where typed text would begin: at
    // the left padding, the middle or the right end, by alignment.
    float textWidth = 0.f;
    if (!_text.empty()) {
        FontDesc desc;
        desc.system = !isFontFile(_fontName);
        desc.file = desc.system ? std::string() : _fontName;
        desc.family = desc.system ? _fontName : std::string();
        desc.size = _fontSize;
        // A wrap width of 0 turns wrapping off, which gives the full width even when the label
        // clamps the text.
        textWidth = static_cast<float>(TextLayout::layout(desc, shown, 0.f).maxWidth);
    }
    float area = std::max(1.f, box.width - 2.f * kPadding);
    float x0 = kPadding;
    if (_alignment == TextHAlignment::CENTER) {
        x0 += (area - textWidth) * 0.5f;
    } else if (_alignment == TextHAlignment::RIGHT) {
        x0 += area - textWidth;
    }
    // The cap keeps the caret in the box when the text is too wide. In a box 200 wide the area is
    // 188; centred text 40 wide starts at 6 + 74 = 80 and puts the caret at 121, while
    // left-aligned text 300 wide would give 307 and is held at 199.
    float x = std::min(x0 + textWidth + 1.f, box.width - 1.f);
    float h = static_cast<float>(_fontSize);
    Color4F c{_fontColor.r / 255.f, _fontColor.g / 255.f, _fontColor.b / 255.f, 1.f};
    _caret->drawSolidRect({x, (box.height - h) * 0.5f}, {x + 2.f, (box.height + h) * 0.5f}, c);
}

bool EditBox::contains(Touch* touch) const {
    Vec2 p = convertToNodeSpace(touch->getLocation());
    const Size& s = getContentSize();
    // Tested in the box's own space, so its scale and rotation are accounted for. Points on the
    // edges count as inside.
    return p.x >= 0.f && p.y >= 0.f && p.x <= s.width && p.y <= s.height;
}

void EditBox::onEnter() {
    Node::onEnter();
    scheduleUpdate();
    if (!_listener) {
        _listener = EventListenerTouchOneByOne::create();
        _listener->onTouchBegan = [this](Touch* t, Event*) {
            // A hidden ancestor hides the box too, so the whole parent chain must be visible
            // before a touch counts.
            for (const Node* n = this; n; n = n->getParent()) {
                if (!n->isVisible()) {
                    return false;
                }
            }
            if (!contains(t)) {
                // A touch elsewhere ends editing but is still declined.
                if (isEditing()) {
                    closeKeyboard();
                }
                return false;
            }
            return true;
        };
        _listener->onTouchEnded = [this](Touch* t, Event*) {
            // Checked again on release, so sliding the finger off the box before lifting it
            // cancels the tap.
            if (contains(t)) {
                openKeyboard();
            }
        };
        eventDispatcher().addEventListenerWithSceneGraphPriority(_listener, this);
    }
}

void EditBox::onExit() {
    if (_listener) {
        eventDispatcher().removeEventListener(_listener);
        _listener.reset();
    }
    if (isEditing()) {
        // _ending is still false here, so detachedFromInput reports this end to the delegate as
        // UNKNOWN.
        closeKeyboard();
    }
    Node::onExit();
}

void EditBox::update(float dt) {
    if (!isEditing()) {
        _caret->setVisible(false);
        return;
    }
    _blink += dt;
    // Half a second on, half a second off: at 0.7 s the product is 1.4, cut to 1, which is odd, so
    // the caret is hidden.
    _caret->setVisible(static_cast<int>(_blink * 2.f) % 2 == 0);
}

void EditBox::openKeyboard() {
    if (isEditing()) {
        return;
    }
    // Made active before the delegate is called, so isEditing() already holds inside the callback.
    TextInputTarget::setActive(this);
    _blink = 0.f;
    if (_delegate) {
        _delegate->editBoxEditingDidBegin(this);
    }
}

void EditBox::closeKeyboard() {
    if (isEditing()) {
        TextInputTarget::setActive(nullptr);
    }
}

void EditBox::insertText(const std::string& utf8) {
    std::string add;
    for (char c : utf8) {
        // One line only.
        if (c != '\n' && c != '\r') {
            add.push_back(c);
        }
    }
    if (add.empty()) {
        return;
    }
    std::string next = _text + add;
    if (_maxLength > 0) {
        next = firstCharacters(next, static_cast<std::size_t>(_maxLength));
    }
    // With the box already full the cut gives back the old text, and the delegate hears nothing.
    // With a limit of 5, "abcd" plus "xyz" becomes "abcdx" and is reported.
    if (next == _text) {
        return;
    }
    _text = next;
    refresh();
    if (_delegate) {
        // The delegate may call setText from here without being called again, but the string it
        // was handed is _text itself and changes with it.
        _delegate->editBoxTextChanged(this, _text);
    }
}

void EditBox::deleteBackward() {
    if (_text.empty()) {
        return;
    }
    // Removes one code point, so a multi-byte letter goes as a whole, while a separate combining
    // mark goes before its base letter.
    std::u32string chars = TextLayout::decodeUtf8(_text);
    chars.pop_back();
    std::string out;
    for (char32_t c : chars) {
        TextLayout::appendUtf8(out, c);
    }
    _text = out;
    refresh();
    if (_delegate) {
        _delegate->editBoxTextChanged(this, _text);
    }
}

void EditBox::returnPressed() {
    // The callbacks may drop the last outside reference to the box; this one keeps it alive to the
    // end of the method.
    RefPtr<Node> keep(this);
    if (_delegate) {
        _delegate->editBoxReturn(this);
    }
    if (_onReturn) {
        _onReturn(this);
    }
    // Tested after the callbacks, because they may already have closed the keyboard. In that case
    // no RETURN action is sent.
    if (isEditing()) {
        // Silences the UNKNOWN report during the detach, so the delegate gets RETURN as the only
        // end action.
        _ending = true;
        TextInputTarget::setActive(nullptr);
        _ending = false;
        if (_delegate) {
            _delegate->editBoxEditingDidEndWithAction(this, EditBoxEndAction::RETURN);
        }
    }
}

void EditBox::detachedFromInput() {
    // Hidden at once rather than at the next update.
    _caret->setVisible(false);
    if (!_ending && _delegate) {
        _delegate->editBoxEditingDidEndWithAction(this, EditBoxEndAction::UNKNOWN);
    }
}

}  // namespace engine
