#pragma once

#include <functional>
#include <string>

#include "engine/event/EventListeners.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/TextInputTarget.h"

namespace engine {

class Scale9Sprite;
class DrawNode;
class Touch;

// A single-line text input: a background, the text (or a placeholder while empty), a caret
// while editing. A tap opens editing (the platform's text input); typed text is limited to
// the maximum length in characters; Return ends editing and reports to the delegate.
class EditBox : public Node, public TextInputTarget {
  public:
    enum class InputMode { ANY, EMAIL_ADDRESS, NUMERIC, PHONE_NUMBER, URL, DECIMAL, SINGLE_LINE };
    enum class InputFlag {
        PASSWORD,
        SENSITIVE,
        INITIAL_CAPS_WORD,
        INITIAL_CAPS_SENTENCE,
        INITIAL_CAPS_ALL_CHARACTERS,
        LOWERCASE_ALL_CHARACTERS,
    };
    enum class KeyboardReturnType { DEFAULT, DONE, SEND, SEARCH, GO, NEXT };
    enum class EditBoxEndAction { UNKNOWN, TAB_TO_NEXT, TAB_TO_PREVIOUS, RETURN };

    class Delegate {
      public:
        virtual ~Delegate() = default;
        virtual void editBoxEditingDidBegin(EditBox*) {}
        virtual void editBoxTextChanged(EditBox*, const std::string&) {}
        virtual void editBoxReturn(EditBox* editBox) = 0;
        virtual void editBoxEditingDidEndWithAction(EditBox*, EditBoxEndAction) {}
    };

    // The background is stretched to the size; null for none.
    static RefPtr<EditBox> create(const Size& size, Scale9Sprite* background);
    static RefPtr<EditBox> create(const Size& size, const std::string& backgroundFile);
    bool initWithSizeAndBackground(const Size& size, Scale9Sprite* background);
    std::string getClassName() const override { return "EditBox"; }
    std::string getDisplayText() const override;

    void setText(const std::string& text);
    const std::string& getText() const { return _text; }
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return _placeholder; }
    // A file path (.ttf/.otf/.ttc) or a system font family.
    void setFont(const std::string& fontName, int fontSize);
    void setFontName(const std::string& fontName) { setFont(fontName, _fontSize); }
    void setFontSize(int fontSize) { setFont(_fontName, fontSize); }
    void setFontColor(const Color4B& color);
    void setFontColor(const Color3B& color) { setFontColor(Color4B{color, 255}); }
    void setPlaceholderFont(const std::string& fontName, int fontSize);
    void setPlaceholderFontColor(const Color4B& color);
    void setPlaceholderFontColor(const Color3B& color) {
        setPlaceholderFontColor(Color4B{color, 255});
    }
    // In characters; 0 or less for no limit.
    void setMaxLength(int length);
    int getMaxLength() const { return _maxLength; }
    void setInputMode(InputMode mode) { _inputMode = mode; }
    InputMode getInputMode() const { return _inputMode; }
    void setInputFlag(InputFlag flag);
    void setReturnType(KeyboardReturnType type) { _returnType = type; }
    KeyboardReturnType getReturnType() const { return _returnType; }
    void setTextHorizontalAlignment(TextHAlignment alignment);
    void setDelegate(Delegate* delegate) { _delegate = delegate; }
    Delegate* getDelegate() const { return _delegate; }
    // Called with the box when Return ends editing (besides the delegate).
    void setReturnCallback(std::function<void(EditBox*)> callback) {
        _onReturn = std::move(callback);
    }

    void openKeyboard();
    void closeKeyboard();
    bool isEditing() const { return TextInputTarget::getActive() == this; }

    // Text input (from the window, or called directly).
    void insertText(const std::string& utf8) override;
    void deleteBackward() override;
    void returnPressed() override;
    void detachedFromInput() override;

    void setContentSize(const Size& size) override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    EditBox() = default;

  protected:
    ~EditBox() override;

  private:
    void refresh();
    bool contains(Touch* touch) const;

    RefPtr<Scale9Sprite> _background;
    RefPtr<Label> _label;
    RefPtr<DrawNode> _caret;
    RefPtr<EventListenerTouchOneByOne> _listener;
    std::string _text;
    std::string _placeholder;
    std::string _fontName = "Arial";
    int _fontSize = 20;
    std::string _placeholderFontName = "Arial";
    int _placeholderFontSize = 20;
    Color4B _fontColor{255, 255, 255, 255};
    Color4B _placeholderColor{170, 170, 170, 255};
    int _maxLength = 0;
    InputMode _inputMode = InputMode::SINGLE_LINE;
    bool _password = false;
    KeyboardReturnType _returnType = KeyboardReturnType::DEFAULT;
    TextHAlignment _alignment = TextHAlignment::LEFT;
    Delegate* _delegate = nullptr;
    std::function<void(EditBox*)> _onReturn;
    float _blink = 0.f;
    bool _ending = false;
};

}  // namespace engine
