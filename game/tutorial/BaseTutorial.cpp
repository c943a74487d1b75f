/*
 * Draws one guided step over the game and decides, touch by touch, whether the game below may have
 * it. A step starts with onTutorialUpdate, which empties three layers; addBackGround then bakes
 * the dark picture and turns touch handling on, and the box, label and arrow builders fill the
 * layers above it. The baked picture is both what the player sees and what the touch filter tests,
 * so holes and touchable areas agree. Touches in holes and button clicks meet in runCallback,
 * which hands control to the step's owner. Each frame the overlay also compares the open popups
 * with those it found on its first frame, and hides while a newer one is open.
 */
#include "tutorial/BaseTutorial.h"

#include <algorithm>

#include "app/GameConfig.h"
#include "app/GameManager.h"
#include "engine/action/Actions.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "stage/HitDetectHelper.h"
#include "text/LanguageManager.h"
#include "ui/ImageManager.h"
#include "ui/SpriteButton.h"
#include "ui/TextBox.h"

namespace {

const engine::Rect HOLE_INSETS{20.f, 20.f, 60.f, 60.f};
const engine::Rect BOX_INSETS{25.f, 25.f, 50.f, 50.f};
// Stencil pixels fainter than this do not cut the dark layer, so a marker's hole follows its
// picture's outline instead of its rectangle.
constexpr float ALPHA_THRESHOLD = 0.05f;
constexpr char TEXT_STYLE[] = "popup_arial_003";
constexpr int TEXT_SIZE = 20;
constexpr char CAPTION_STYLE[] = "btn_sans_005";
constexpr int CAPTION_SIZE = 24;
constexpr char CHARACTER_NORMAL[] = "images/common/character/normal.png";
constexpr char CHARACTER_HAPPY[] = "images/common/character/happy.png";
constexpr char CHARACTER_SURPRISED[] = "images/common/character/surprised.png";
constexpr char CHARACTER_SHADOW[] = "images/common/character/shadow.png";

// A picture stretched to an exact size, or null when it cannot be loaded.
engine::RefPtr<engine::Sprite> sizedSprite(const char* path, float w, float h) {
    auto sprite = ImageManager::getSprite(path);
    if (sprite) {
        const engine::Size& size = sprite->getContentSize();
        // A picture without a size keeps its scale, as the division below would have no finite
        // result. A 136 by 28 shadow asked for at 68 by 14 gets the scale 0.5, 0.5.
        if (size.width > 0.f && size.height > 0.f) {
            sprite->setScale(w / size.width, h / size.height);
        }
    }
    return sprite;
}

engine::RefPtr<engine::Scale9Sprite> box(const engine::Rect& insets, float w, float h) {
    auto sprite = engine::Scale9Sprite::create(BaseTutorial::BOX_PICTURE, insets);
    // When the picture fails to load, an empty nine-part sprite stands in, so callers can size and
    // place the result without a null check.
    if (!sprite) {
        sprite = engine::Scale9Sprite::create();
    }
    sprite->setContentSize({w, h});
    return sprite;
}

engine::RefPtr<TextBox> textBox(float w, float h, const std::string& text) {
    auto label = TextBox::create(static_cast<int>(w), static_cast<int>(h), TEXT_STYLE, TEXT_SIZE,
                                 ALIGN_CENTER, OVERFLOW_SHRINK, 0, 0);
    if (label) {
        label->setTag(BaseTutorial::TAG_BOX_TEXT);
        label->setText(text);
    }
    return label;
}

// The pieces of one box, handed back together because the background can get its final size only
// after the text has been measured. The text may be null; the other two are already in the layer.
struct BoxNode {
    engine::RefPtr<engine::Node> node;
    engine::RefPtr<engine::Scale9Sprite> background;
    engine::RefPtr<TextBox> text;
};

// A speech box's or label's node at the rectangle's centre with its background; the text
// box is made but left for the caller to place and add.
BoxNode addBoxNode(engine::Node* layer, const engine::Rect& rect, float textWidth,
                   const std::string& text) {
    BoxNode out;
    out.node = engine::Node::create();
    out.node->setPosition(rect.origin);
    layer->addChild(out.node);
    // A provisional size: the caller replaces it with the measured text plus a margin, and it
    // stays as it is when no text box could be made.
    out.background = box(BOX_INSETS, rect.size.width, rect.size.height);
    out.background->setTag(BaseTutorial::TAG_BOX_BACKGROUND);
    out.node->addChild(out.background);
    out.text = textBox(textWidth, rect.size.height, text);
    return out;
}

struct ArrowPose {
    float rotation;
    engine::Vec2 anchor;
    engine::Vec2 bob;
};

// Per ArrowType 1..5; the pictures point right.
constexpr ArrowPose kPoses[] = {
    {0.f, {0.5f, 0.5f}, {0.f, 0.f}},   {-90.f, {1.f, 0.5f}, {0.f, -30.f}},
    {180.f, {1.f, 0.5f}, {30.f, 0.f}}, {0.f, {1.f, 0.5f}, {-30.f, 0.f}},
    {90.f, {1.f, 0.5f}, {0.f, 30.f}},
};

}  // namespace

bool BaseTutorial::init() {
    if (!Node::init()) {
        return false;
    }
    // Named with its class on purpose: a plain virtual call would run a subclass's version here,
    // before that subclass has stored which step to show.
    BaseTutorial::onTutorialUpdate();
    return true;
}

void BaseTutorial::onEnter() {
    Node::onEnter();
    // A node can enter a scene more than once; the listener made on the first entry is kept, so a
    // touch is not handled twice.
    if (listener) {
        return;
    }
    scheduleUpdate();
    listener = engine::EventListenerTouchOneByOne::create();
    // With swallowing on, the handler's return value decides the touch: true keeps it from
    // listeners further down, false lets it go on to them.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        return onToucheBeganHandler(touch);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, this);
}

bool BaseTutorial::isSteppedAside() {
    const std::vector<int>& open = GameManager::getInstance()->getPopupTags();
    if (!popupsTaken) {
        // Taken on the first frame: the popup an overlay is made for (the passport) is shown
        // right after the overlay.
        return false;
    }
    // A popup under the overlay that has closed gives its tag back for reuse.
    std::erase_if(popupsUnder, [&open](int tag) {
        return std::find(open.begin(), open.end(), tag) == open.end();
    });
    return std::any_of(open.begin(), open.end(), [this](int tag) {
        return std::find(popupsUnder.begin(), popupsUnder.end(), tag) == popupsUnder.end();
    });
}

void BaseTutorial::update(float) {
    if (!popupsTaken) {
        popupsTaken = true;
        popupsUnder = GameManager::getInstance()->getPopupTags();
    }
    // Worked out afresh each frame, so the overlay comes back by itself once the newer popup has
    // closed.
    setVisible(!isSteppedAside());
}

void BaseTutorial::onTutorialUpdate() {
    // Off until addBackGround runs, so a step that draws no dark layer lets touches by.
    touchEnabled = false;
    // Pointers to the members, so that one loop can both remove an old layer and store its
    // replacement. Arrows bob forever, which is why their layer is removed with cleanup.
    for (engine::RefPtr<engine::Node>* layer : {&highlight, &messageLayer, &arrowLayer}) {
        if (*layer) {
            (*layer)->stopAllActions();
            removeChild(*layer, true);
        }
        *layer = engine::Node::create();
    }
    GameConfig* config = GameConfig::getInstance();
    highlight->setName("highlight");
    // The baked picture is centred on its parent, so this layer sits mid-screen. The other two
    // stay at the origin, and their children take screen coordinates directly.
    highlight->setPosition(static_cast<float>(config->getWidth() / 2),
                           static_cast<float>(config->getHeight() / 2));
    arrowLayer->setName("arrows");
    messageLayer->setName("messages");
    // Added in drawing order: the dark picture lowest, then arrows, then speech boxes over both.
    addChild(highlight);
    addChild(arrowLayer);
    addChild(messageLayer);
}

void BaseTutorial::addBackGround(const std::vector<engine::Rect>& rects,
                                 const std::vector<int>& kinds, bool pass, float scale) {
    touchEnabled = true;
    passThrough = pass;
    GameConfig* config = GameConfig::getInstance();
    const int w = config->getWidth();
    const int h = config->getHeight();
    auto stencil = engine::Node::create();
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const engine::Rect& r = rects[i];
        // A missing kind counts as 0, so a list shorter than the rectangles gives the remaining
        // holes the box shape.
        const int kind = i < kinds.size() ? kinds[i] : 0;
        engine::RefPtr<engine::Node> shape;
        if (kind == 1 || kind == 2) {
            if (auto marker = ImageManager::getSprite(MARKER_HOLE)) {
                // A negative horizontal scale mirrors the marker picture about its centre.
                marker->setScale(kind == 2 ? -scale : scale, scale);
                shape = marker;
            }
        } else if (kind == 3) {
            shape = ImageManager::getSprite(LANDMARK_HOLE);
        }
        // Reached with a shape only if a marker picture was loaded; when loading failed, the hole
        // falls back to the rounded box. A marker for the point y = 300 is drawn at 270, while a
        // box stays on its point.
        if (shape) {
            shape->setPosition(r.origin.x, r.origin.y - MARKER_DROP);
        } else {
            shape = box(HOLE_INSETS, r.size.width, r.size.height);
            shape->setPosition(r.origin);
        }
        stencil->addChild(shape);
    }
    auto clip = engine::ClippingNode::create(stencil);
    // Inverted, the stencil's shapes are where the dark layer is left out.
    clip->setInverted(true);
    clip->setAlphaThreshold(ALPHA_THRESHOLD);
    clip->addChild(engine::LayerColor::create({0, 0, 0, DARK_ALPHA}, static_cast<float>(w),
                                              static_cast<float>(h)));
    // Baked once into a picture: the holes are transparent pixels, which the touch filter
    // reads, and the frame draws one sprite instead of a stencil pass.
    auto baked = engine::RenderTexture::create(w, h);
    if (!baked) {
        return;
    }
    // Cleared to alpha 0, so that pixels the clipped layer leaves undrawn stay transparent and
    // count as holes.
    baked->beginWithClear(0.f, 0.f, 0.f, 0.f, 1.f, 0);
    baked->drawNode(clip);
    baked->end();
    clip->removeAllChildren();
    // A texture of its own that keeps its pixels, whichever device drew them.
    engine::RefPtr<engine::Image> image = baked->newImage(false);
    engine::RefPtr<engine::Texture2D> texture =
        image ? engine::Texture2D::createWithImage(image) : nullptr;
    if (!texture) {
        return;
    }
    auto sprite = engine::Sprite::createWithTexture(texture);
    sprite->setName("dark_layer");
    // Its rows are stored bottom first.
    sprite->setFlippedY(true);
    // Any earlier picture goes first: two dark layers would add up, and the upper one would cover
    // the holes of the lower.
    highlight->removeAllChildren();
    highlight->addChild(sprite);
}

void BaseTutorial::addBackGround(const std::vector<engine::Rect>& rects, int kind, bool pass,
                                 float scale) {
    // The landmark shape belongs to the per-rectangle form; here kind 3 is a plain box.
    const std::vector<int> kinds(rects.size(), kind == 3 ? 0 : kind);
    addBackGround(rects, kinds, pass, scale);
}

std::string BaseTutorial::fillText(const std::string& textCode, const std::vector<int>& numbers) {
    const std::string format = LanguageManager::getInstace()->getText(textCode);
    // Filled by hand rather than through printf: the format is data, and a text with more
    // places than numbers must not read past them.
    std::string out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        // With {1, 5}, "%s-%s" gives "1-5"; with {1} alone it gives "1-%s", since places without a
        // number are copied as they are.
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == 's' &&
            next < numbers.size()) {
            out += std::to_string(numbers[next++]);
            // Steps over the "s"; the loop's own increment steps over the "%".
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}

void BaseTutorial::addMessageBox(const engine::Rect& rect, const std::string& textCode, int face,
                                 int button, const std::vector<int>& fill) {
    auto [node, background, text] =
        addBoxNode(messageLayer, rect, rect.size.width, fillText(textCode, fill));
    if (!text) {
        return;
    }
    // The box is fitted to the text as laid out, not to the rectangle. A text of 200 by 60 gets a
    // box of 300 by 160 with face 1, and of 360 by 130 with face 2 or 3, where the extra width
    // holds the character beside the text.
    const float tw = text->getTextWidth();
    const float th = text->getTextHeight();
    float bw = tw + 100.f;
    float bh = th + 100.f;
    if (face == 2 || face == 3) {
        bw = tw + 160.f;
        bh = th + 70.f;
    }
    background->setContentSize({bw, bh});
    if (face == 1) {
        if (auto shadow = sizedSprite(CHARACTER_SHADOW, 68.f, 14.f)) {
            shadow->setPosition(0.f, bh / 2.f - 21.f);
            node->addChild(shadow);
        }
        if (auto character = sizedSprite(CHARACTER_NORMAL, 113.f, 97.f)) {
            character->setTag(TAG_BOX_CHARACTER);
            // The character stands on the box's top edge: in a box 160 high its centre is at 121
            // and its lower end at 72.5, so it overlaps the edge by 7.5.
            character->setPosition(0.f, bh / 2.f + 41.f);
            node->addChild(character);
        }
        text->setPositionY(-5.f);
    } else {
        if (auto shadow = sizedSprite(CHARACTER_SHADOW, 68.f, 14.f)) {
            shadow->setPosition(72.f - bw / 2.f, -49.f);
            node->addChild(shadow);
        }
        auto character = face == 3 ? sizedSprite(CHARACTER_HAPPY, 125.f, 94.f)
                                   : sizedSprite(CHARACTER_SURPRISED, 95.f, 97.f);
        if (character) {
            character->setTag(TAG_BOX_CHARACTER);
            character->setPosition(71.f - bw / 2.f, 11.f);
            node->addChild(character);
        }
        // Keeps the text's right edge 25 inside the box, clear of the character on the left: for a
        // text 200 wide in a box of 360 the centre moves to 55.
        text->setPositionX(bw / 2.f - tw / 2.f - 25.f);
    }
    node->addChild(text);
    if (button != 1 && button != 2) {
        return;
    }
    auto ok = SpriteButton::create(BUTTON_PICTURE);
    if (!ok) {
        return;
    }
    ok->setTag(TAG_BOX_BUTTON);
    ok->setTextBox(CAPTION_STYLE, CAPTION_SIZE,
                   button == 1 ? "common_button_okay" : "common_button_go", 0, 2, 2);
    ok->setClickHandler([this](void*) { onButtonHandler(); });
    const engine::Size& size = ok->getContentSize();
    // The OK button lines up with the box's right edge and the Go button is centred; both hang 5
    // below the box.
    ok->setPosition(button == 1 ? bw / 2.f - size.width / 2.f : 0.f,
                    -bh / 2.f - size.height / 2.f - 5.f);
    node->addChild(ok);
}

void BaseTutorial::addMessageArrow(const engine::Rect& rect, const std::string& textCode,
                                   int arrowType) {
    // The text gets 40 less than the rectangle's width, which leaves room for the pointer beside
    // it.
    auto [node, background, text] =
        addBoxNode(messageLayer, rect, rect.size.width - 40.f, fillText(textCode, {}));
    if (!text) {
        return;
    }
    const float tw = text->getTextWidth();
    const float th = text->getTextHeight();
    background->setContentSize({tw + 70.f, th + 30.f});
    node->addChild(text);
    if (arrowType == ARROW_NONE) {
        return;
    }
    auto pointer = ImageManager::getSprite(POINTER_PICTURE);
    if (!pointer) {
        return;
    }
    pointer->setTag(TAG_LABEL_POINTER);
    if (arrowType == ARROW_RIGHT) {
        text->setPositionX(-20.f);
        // The pointer's centre lies 25 beyond the text's edge: a text 100 wide, moved to -20, puts
        // it at 55. For the other types this is mirrored to -55, and just the rotation tells up,
        // left and down apart.
        pointer->setPositionX(-20.f + tw / 2.f + 25.f);
    } else {
        text->setPositionX(20.f);
        pointer->setRotation(arrowType == ARROW_UP     ? 270.f
                             : arrowType == ARROW_LEFT ? 180.f
                             : arrowType == ARROW_DOWN ? 90.f
                                                       : 0.f);
        pointer->setPositionX(20.f - tw / 2.f - 25.f);
    }
    node->addChild(pointer);
}

void BaseTutorial::addArrow(int arrowType, int picture, float x, float y) {
    // Also guards the pose table, which is indexed by the type less one.
    if (arrowType < ARROW_STILL || arrowType > ARROW_DOWN) {
        return;
    }
    auto arrow = ImageManager::getSprite(picture == 2 ? POINTER_PICTURE : ARROW_PICTURE);
    if (!arrow) {
        return;
    }
    const ArrowPose& pose = kPoses[arrowType - 1];
    arrow->setRotation(pose.rotation);
    // For the moving types the anchor is the middle of the picture's right end, its tip, so
    // turning the arrow leaves the tip on (x, y).
    arrow->setAnchorPoint(pose.anchor);
    arrow->setPosition(x, y);
    if (arrowType != ARROW_STILL) {
        // Moves back from the target and returns by the same amount, so the arrow does not drift
        // however long the step lasts.
        arrow->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::MoveBy::create(BOB_SECONDS, pose.bob),
                                     engine::MoveBy::create(BOB_SECONDS, pose.bob * -1.f))));
    }
    arrowLayer->addChild(arrow);
}

void BaseTutorial::runCallback(bool fromButton) {
    if (!callback) {
        return;
    }
    // The callback may drop the last other reference to the overlay; this one lasts until the
    // function returns.
    engine::RefPtr<BaseTutorial> keep(this);
    // Set before the callback runs, because the callback may ask whether a button or a touch in a
    // hole set it off.
    byButton = fromButton;
    // A copy: the callback may build the next step, which sets a new one.
    std::function<void()> run = callback;
    run();
}

void BaseTutorial::onButtonHandler() {
    runCallback(true);
}

bool BaseTutorial::onToucheBeganHandler(engine::Touch* touch) {
    if (!touchEnabled || isSteppedAside()) {
        return false;
    }
    // A step that does not pass touches claims them wherever they land, and so moves on through
    // its button. Otherwise a touch on a dark pixel is claimed, and one on a transparent pixel
    // falls through to the callback.
    if (!passThrough || HitDetectHelper::hitTestJustPixels(highlight, touch)) {
        return true;
    }
    // No member is read after this call, since the overlay may be gone by then. Returning false
    // lets the same touch reach the game under the hole.
    runCallback(false);
    return false;
}
