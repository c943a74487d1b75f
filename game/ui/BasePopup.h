#pragma once

#include <functional>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "ui/Result.h"
#include "ui/TweenType.h"

namespace engine {
class Event;
class RenderTexture;
class Touch;
}  // namespace engine

// The base of every popup: a screen-sized layer with a dimmed backdrop (tag 1000) and a
// content node that slides in and out. It swallows every touch that begins on it, so nothing
// below hears them; buttons inside the content are asked first. Closing tells GameManager
// ("close_popup") and, after the leave animation, hands `result` to the opener's callback.
class BasePopup : public engine::Layer {
  public:
    using Callback = std::function<void(Result)>;

    static constexpr int DIM_LAYER_TAG = 1000;
    static constexpr int FRAME_WIDTH = 960;
    static constexpr int FRAME_HEIGHT = 640;
    static constexpr float ENTER_DROP = 0.25f;
    static constexpr float ENTER_BOUNCE = 0.15f;
    static constexpr float ENTER_SETTLE = 0.1f;
    static constexpr float LEAVE_TIME = 0.15f;
    // Margin kept around a content that is shrunk to fit the screen.
    static constexpr float FIT_MARGIN = 50.f;

    using engine::Layer::init;
    // A size smaller than 5 in either dimension gives the 960 x 640 frame.
    virtual bool init(int offsetY, bool fitToScreen, TweenType tweenType, float dimOpacity,
                      bool closeOnOutsideTouch, const engine::Size& size);
    std::string getClassName() const override { return "BasePopup"; }

    // The entry animation has ended: the popup is in place.
    virtual void onInit();
    // Starts closing: "close_popup", the leave animation, then the callback and removal.
    virtual void onClose();
    void onEnter() override;

    // The top bar across the screen, on the backdrop so it neither moves nor scales.
    void createPanel();

    engine::Node* getContent() const { return content.get(); }
    engine::Node* getContentByTag(int tag) const;
    void repositionTag(int tag, float x, float y);
    void resizeTag(int tag, float w, float h);
    void visibleTag(int tag, bool visible);
    void addContent(engine::RenderTexture* texture, float x, float y);
    // fromTopLeft: x, y from the top-left corner of the 960 x 640 frame, y downward;
    // otherwise from the frame's centre.
    void addContent(engine::Node* node, float x, float y, bool fromTopLeft = false, int z = 0);
    void addContent(engine::Node* node, float x, float y, engine::Node* parent, int z = 0);

    void setCallback(Callback fn) { callback = std::move(fn); }
    Result& getResult() { return result; }
    void setResult(const Result& r) { result = r; }

    engine::LayerColor* getDimLayer() const { return dimLayer.get(); }
    TweenType getTweenType() const { return tweenType; }
    float getDimOpacity() const { return dimOpacity; }
    bool isCloseOnOutsideTouch() const { return closeOnOutsideTouch; }
    void setCloseOnOutsideTouch(bool close) { closeOnOutsideTouch = close; }
    bool isFitToScreen() const { return fitToScreen; }
    int getOffsetY() const { return offsetY; }
    bool isReady() const { return ready; }
    bool isClosing() const { return closing; }
    bool isClosableByBackKey() const { return closableByBackKey; }
    void setClosableByBackKey(bool closable) { closableByBackKey = closable; }
    // The content's place once it has entered.
    const engine::Vec2& getRestPosition() const { return restPosition; }

    // Closes the popup for the back key when it is in place and allows it; true when it
    // started closing.
    static bool closeByBackKey(engine::Node* popup);

    BasePopup() = default;

  protected:
    // The screen size the content is placed and fitted in.
    engine::Size screenSize() const;
    void placeContent();
    void runEntry();
    void onCloseComplete();
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    engine::RefPtr<engine::LayerColor> dimLayer;
    engine::RefPtr<engine::Node> content;
    TweenType tweenType = TWEEN_FROM_TOP;
    float dimOpacity = 0.4f;
    bool closeOnOutsideTouch = false;
    int dimLayerTag = DIM_LAYER_TAG;
    bool touchStarted = false;
    bool fitToScreen = false;
    int offsetY = 0;
    Callback callback;
    Result result;
    int frameHalfWidth = FRAME_WIDTH / 2;
    int frameHalfHeight = FRAME_HEIGHT / 2;
    bool ready = false;
    bool closableByBackKey = true;
    bool closing = false;
    bool listening = false;
    engine::Vec2 restPosition;
};
