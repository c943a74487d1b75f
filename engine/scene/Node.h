#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

class Action;
class Renderer;
class Scheduler;
class ActionManager;
class EventDispatcher;

// Flags a parent hands down while visiting, so children know their world transform moved.
enum VisitFlags : uint32_t {
    FLAGS_TRANSFORM_DIRTY = 1u << 0,
};

// The scene-graph element: a transform, a colour, children, and the hooks for entering and
// leaving the running scene. Parents own (retain) their children.
class Node : public Ref {
  public:
    // Construct through create() (or createWith) so init() runs.
    static constexpr int INVALID_TAG = -1;

    static RefPtr<Node> create();
    virtual bool init() { return true; }

    virtual std::string getClassName() const { return "Node"; }
    // The text a node shows, for scene dumps and tests; empty for nodes without text.
    virtual std::string getDisplayText() const { return {}; }

    // --- geometry -----------------------------------------------------------------------
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    const Vec2& getPosition() const { return _position; }
    void setPositionX(float x) { setPosition(Vec2{x, _position.y}); }
    void setPositionY(float y) { setPosition(Vec2{_position.x, y}); }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }

    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return _anchorPoint; }
    const Vec2& getAnchorPointInPoints() const { return _anchorPointInPoints; }
    // When set, the position places the node's origin rather than its anchor (layers, scenes).
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchorPointForPosition; }

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return _contentSize; }

    virtual void setScale(float scale);
    void setScale(float sx, float sy);
    virtual void setScaleX(float sx);
    virtual void setScaleY(float sy);
    // The X scale; meaningful when both scales are equal.
    float getScale() const { return _scaleX; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }

    // Degrees, clockwise. Setting the rotation sets both skew rotations.
    virtual void setRotation(float degrees);
    float getRotation() const { return _rotationX; }
    virtual void setRotationSkewX(float degrees);
    virtual void setRotationSkewY(float degrees);
    float getRotationSkewX() const { return _rotationX; }
    float getRotationSkewY() const { return _rotationY; }
    virtual void setSkewX(float degrees);
    virtual void setSkewY(float degrees);
    float getSkewX() const { return _skewX; }
    float getSkewY() const { return _skewY; }

    // --- ordering and identity ---------------------------------------------------------
    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return _localZOrder; }
    // Global z-order sorts draw commands across the whole scene (0 = scene-graph order).
    void setGlobalZOrder(float z) { _globalZOrder = z; }
    float getGlobalZOrder() const { return _globalZOrder; }
    std::uint64_t getOrderOfArrival() const { return _orderOfArrival; }

    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }
    void setName(const std::string& name) { _name = name; }
    const std::string& getName() const { return _name; }
    void setUserData(void* data) { _userData = data; }
    void* getUserData() const { return _userData; }
    // A retained user object, released with the node.
    void setUserObject(Ref* object);
    Ref* getUserObject() const { return _userObject; }

    virtual void setVisible(bool visible) { _visible = visible; }
    bool isVisible() const { return _visible; }

    // --- colour -----------------------------------------------------------------------
    virtual void setOpacity(std::uint8_t opacity);
    std::uint8_t getOpacity() const { return _realOpacity; }
    std::uint8_t getDisplayedOpacity() const { return _displayedOpacity; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return _realColor; }
    const Color3B& getDisplayedColor() const { return _displayedColor; }
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return _cascadeOpacity; }
    void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return _cascadeColor; }
    // Called by a parent that cascades: combines its displayed value with this node's own.
    virtual void updateDisplayedOpacity(std::uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);

    // --- tree ---------------------------------------------------------------------------
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, int tag);
    void addChild(Node* child, int localZOrder, const std::string& name);
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    void reorderChild(Node* child, int localZOrder);

    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    template <class T>
    T getChildByTag(int tag) const {
        return dynamic_cast<T>(getChildByTag(tag));
    }
    template <class T>
    T getChildByName(const std::string& name) const {
        return dynamic_cast<T>(getChildByName(name));
    }
    // Children in drawing order: by local z, then by order of arrival.
    const std::vector<Node*>& getChildren() const;
    std::size_t getChildrenCount() const { return _children.size(); }
    Node* getParent() const { return _parent; }
    // The scene this node is in, or null.
    Node* getScene() const;
    bool isRunning() const { return _running; }

    // --- life cycle hooks ---------------------------------------------------------------
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and schedules and removes listeners, for this node and its subtree.
    virtual void cleanup();

    // --- transforms ---------------------------------------------------------------------
    const AffineTransform& getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    // The content rectangle in the parent's space.
    Rect getBoundingBox() const;
    // The content rectangle in world space, as drawn now.
    Rect getWorldBoundingBox() const;

    // --- drawing ------------------------------------------------------------------------
    // Walks the subtree: updates world transforms and asks visible nodes to draw.
    // The renderer is null when running with no GPU.
    virtual void visit(Renderer* renderer, const AffineTransform& parentTransform,
                       std::uint32_t parentFlags);
    virtual void draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t flags);
    // The world transform computed by the last visit.
    const AffineTransform& getModelViewTransform() const { return _worldTransform; }

    // --- actions and schedules ----------------------------------------------------------
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // Per-frame update() of this node.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    void schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;

    // Pauses and resumes this node's actions, schedules and listeners.
    void pause();
    void resume();

    // A counter bumped by every change of tree shape or z-order anywhere, so touch dispatch
    // can cache the front-to-back order of listener nodes.
    static std::uint64_t getGraphVersion() { return s_graphVersion; }

    Node();

  protected:
    ~Node() override;

    // Marks the local (and so every world) transform for recomputation.
    void markTransformDirty();
    Scheduler& scheduler() const;
    ActionManager& actionManager() const;
    EventDispatcher& eventDispatcher() const;

    bool _transformUpdated = true;  // set when the world transform must be recomputed
    // A node that sets this is asked, child by child, whether to visit; children it skips
    // draw nothing that frame (views that show only part of their content).
    bool _cullsChildren = false;
    virtual bool isChildInView(const Node& child) const;

  private:
    void insertChild(Node* child, int localZOrder);
    void detachChild(std::size_t index, bool cleanup);
    void sortChildren() const;
    void updateCascadeOpacity();
    void updateCascadeColor();
    static void bumpGraphVersion() { ++s_graphVersion; }

    Vec2 _position;
    Vec2 _anchorPoint;
    Vec2 _anchorPointInPoints;
    Size _contentSize;
    float _scaleX = 1.f;
    float _scaleY = 1.f;
    float _rotationX = 0.f;
    float _rotationY = 0.f;
    float _skewX = 0.f;
    float _skewY = 0.f;
    bool _ignoreAnchorPointForPosition = false;

    int _localZOrder = 0;
    float _globalZOrder = 0.f;
    std::uint64_t _orderOfArrival = 0;
    int _tag = INVALID_TAG;
    std::string _name;
    void* _userData = nullptr;
    Ref* _userObject = nullptr;
    bool _visible = true;

    std::uint8_t _realOpacity = 255;
    std::uint8_t _displayedOpacity = 255;
    Color3B _realColor = Color3B::WHITE;
    Color3B _displayedColor = Color3B::WHITE;
    bool _cascadeOpacity = false;
    bool _cascadeColor = false;

    Node* _parent = nullptr;
    mutable std::vector<Node*> _children;
    mutable bool _reorderDirty = false;
    bool _running = false;

    mutable AffineTransform _transform;
    mutable bool _transformDirty = true;
    AffineTransform _worldTransform;

    static std::uint64_t s_graphVersion;
    static std::uint64_t s_arrivalCounter;
};

}  // namespace engine
