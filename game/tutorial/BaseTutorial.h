#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/scene/Node.h"

namespace engine {
class EventListenerTouchOneByOne;
class Touch;
}  // namespace engine

// The kind of a pointing arrow: how it is turned and how it bobs.
enum ArrowType {
    ARROW_NONE = 0,
    ARROW_STILL = 1,
    ARROW_UP = 2,
    ARROW_LEFT = 3,
    ARROW_RIGHT = 4,
    ARROW_DOWN = 5,
};

// A guided overlay: the screen darkened except for a few holes, with speech boxes, labels
// and bobbing arrows on top. Touches on the dark part go nowhere; a touch in a hole reaches
// the game below when the step lets it, and runs the step's callback.
class BaseTutorial : public engine::Node {
  public:
    static constexpr char BOX_PICTURE[] = "images/tutorial/cbg.png";
    static constexpr char BUTTON_PICTURE[] = "images/tutorial/btn.png";
    static constexpr char ARROW_PICTURE[] = "images/tutorial/arrow_01.png";
    static constexpr char POINTER_PICTURE[] = "images/tutorial/arrow_02.png";
    static constexpr char MARKER_HOLE[] = "images/episode/stage_red.png";
    static constexpr char LANDMARK_HOLE[] = "images/episode/landmark_stone.png";
    // Tags of a speech box's pieces and of the overlay's layers, for finding them.
    static constexpr int TAG_BOX_BUTTON = 1;
    static constexpr int TAG_BOX_TEXT = 2;
    static constexpr int TAG_BOX_CHARACTER = 3;
    static constexpr int TAG_BOX_BACKGROUND = 4;
    static constexpr int TAG_LABEL_POINTER = 5;
    // Hole shapes are drawn this far below the point they are given for.
    static constexpr float MARKER_DROP = 30.f;
    static constexpr std::uint8_t DARK_ALPHA = 192;
    static constexpr float BOB_SECONDS = 0.8f;

    bool init() override;
    std::string getClassName() const override { return "BaseTutorial"; }
    void onEnter() override;
    void update(float dt) override;

    // Clears the previous step and makes new empty layers.
    virtual void onTutorialUpdate();

    // The dark layer with one hole per rectangle (x, y is the hole's centre on screen).
    // Kinds: 1 a stage marker, 2 the same mirrored, 3 (per-rectangle form only) a landmark
    // marker, anything else a rounded box of the rectangle's size.
    void addBackGround(const std::vector<engine::Rect>& rects, const std::vector<int>& kinds,
                       bool passThrough, float scale);
    void addBackGround(const std::vector<engine::Rect>& rects, int kind, bool passThrough,
                       float scale);
    // A speech box at the rectangle's centre, text sized to the rectangle; face picks the
    // character, button 1 an OK and 2 a Go button. The text is the localised text of
    // `textCode` with its "%s" places filled from `fill` in order.
    void addMessageBox(const engine::Rect& rect, const std::string& textCode, int face, int button,
                       const std::vector<int>& fill = {});
    // A label with a small pointer on the side the arrow type points to.
    void addMessageArrow(const engine::Rect& rect, const std::string& textCode, int arrowType);
    // A bobbing arrow whose tip sits on (x, y); picture 2 is the small pointer.
    void addArrow(int arrowType, int picture, float x, float y);

    void onButtonHandler();
    // True when the overlay claims the touch (it then goes nowhere else).
    bool onToucheBeganHandler(engine::Touch* touch);

    // A popup opened after the overlay (a system prompt, a start-of-visit popup) would lie
    // under it out of reach: while one is open the overlay is hidden and lets every touch by.
    bool isSteppedAside();

    // The localised text of a code with its "%s" places filled in order; other "%" are kept.
    static std::string fillText(const std::string& textCode, const std::vector<int>& numbers);

    engine::Node* getHighlight() const { return highlight.get(); }
    engine::Node* getMessageLayer() const { return messageLayer.get(); }
    engine::Node* getArrowLayer() const { return arrowLayer.get(); }
    bool isTouchEnabled() const { return touchEnabled; }
    bool isPassThrough() const { return passThrough; }
    bool isByButton() const { return byButton; }
    bool hasCallback() const { return static_cast<bool>(callback); }

    BaseTutorial() = default;

  protected:
    std::function<void()> callback;
    engine::RefPtr<engine::Node> highlight;
    engine::RefPtr<engine::Node> messageLayer;
    engine::RefPtr<engine::Node> arrowLayer;
    bool touchEnabled = false;
    bool passThrough = true;
    bool byButton = false;

  private:
    // Runs the callback with this overlay kept alive: the callback may take it off the scene.
    void runCallback(bool fromButton);

    engine::RefPtr<engine::EventListenerTouchOneByOne> listener;
    // The popups already open when the overlay came; it belongs over them.
    std::vector<int> popupsUnder;
    bool popupsTaken = false;
};
