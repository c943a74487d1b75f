/*
 * Keeps a node's geometry, turns it into affine matrices and draws the tree with them. Setters
 * store a value and mark the node dirty; the local matrix is rebuilt when next asked for. visit()
 * walks from parent to children, combining matrices on the way down, while the conversion calls
 * climb the parent chain themselves and so are right even between a setter and the next draw.
 */
#include <cmath>
#include <numbers>

#include "engine/scene/Node.h"

namespace engine {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.f;
}

// --- geometry ---------------------------------------------------------------------------

void Node::markTransformDirty() {
    // Two flags because they are cleared in different places: getNodeToParentTransform() clears
    // the first, visit() the second. With one flag, a getter called between a change and the next
    // draw would hide that change from visit().
    _transformDirty = true;
    _transformUpdated = true;
}

void Node::setPosition(const Vec2& position) {
    // An unchanged value returns early, which keeps the cached matrix and spares the subtree a
    // recomputation.
    if (_position == position) {
        return;
    }
    _position = position;
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    if (_anchorPoint == anchor) {
        return;
    }
    _anchorPoint = anchor;
    // The anchor is a fraction of the size and is kept in points too: size 200x100 with anchor
    // (0.5, 0.5) gives (100, 50). setContentSize() has to redo this product, since either factor
    // can change.
    _anchorPointInPoints = {_contentSize.width * anchor.x, _contentSize.height * anchor.y};
    markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    if (_ignoreAnchorPointForPosition != ignore) {
        _ignoreAnchorPointForPosition = ignore;
        markTransformDirty();
    }
}

void Node::setContentSize(const Size& size) {
    if (_contentSize == size) {
        return;
    }
    _contentSize = size;
    _anchorPointInPoints = {size.width * _anchorPoint.x, size.height * _anchorPoint.y};
    markTransformDirty();
}

void Node::setScale(float scale) {
    setScale(scale, scale);
}

void Node::setScale(float sx, float sy) {
    _scaleX = sx;
    _scaleY = sy;
    markTransformDirty();
}

void Node::setScaleX(float sx) {
    _scaleX = sx;
    markTransformDirty();
}

void Node::setScaleY(float sy) {
    _scaleY = sy;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    // Equal angles make a plain rotation; the two setters below let them differ, which slants the
    // axes.
    _rotationX = _rotationY = degrees;
    markTransformDirty();
}

void Node::setRotationSkewX(float degrees) {
    _rotationX = degrees;
    markTransformDirty();
}

void Node::setRotationSkewY(float degrees) {
    _rotationY = degrees;
    markTransformDirty();
}

void Node::setSkewX(float degrees) {
    _skewX = degrees;
    markTransformDirty();
}

void Node::setSkewY(float degrees) {
    _skewY = degrees;
    markTransformDirty();
}

// --- transforms -------------------------------------------------------------------------

const AffineTransform& Node::getNodeToParentTransform() const {
    if (!_transformDirty) {
        return _transform;
    }
    // Rotation is clockwise; the X and Y axes may rotate by different angles (rotation skew).
    float rx = -_rotationX * kDegToRad;
    // Negated because positive angles turn clockwise. At 90 degrees the cosine is 0 and the sine
    // -1, so the unit X axis goes to (0, -1), which is down with y up.
    float ry = -_rotationY * kDegToRad;
    float cx = std::cos(rx), sx = std::sin(rx);
    float cy = std::cos(ry), sy = std::sin(ry);
    // Columns: where the unit X and Y axes go.
    AffineTransform rs{cx * _scaleX, sx * _scaleX, -sy * _scaleY, cy * _scaleY, 0.f, 0.f};
    if (_skewX != 0.f || _skewY != 0.f) {
        AffineTransform skew{
            1.f, std::tan(_skewY * kDegToRad), std::tan(_skewX * kDegToRad), 1.f, 0.f, 0.f};
        // The right-hand factor acts first: points are skewed, then scaled and rotated.
        rs = rs * skew;
    }
    Vec2 origin = _position;
    if (_ignoreAnchorPointForPosition) {
        // Cancels the anchor offset subtracted below, so at scale 1 without rotation the position
        // places the lower-left corner. Scaling and rotation still pivot on the anchor.
        origin += _anchorPointInPoints;
    }
    // T(origin) * RS * T(-anchor)
    Vec2 a = _anchorPointInPoints;
    // Chosen so that the anchor lands on origin. With position (300, 200), anchor (100, 50) in
    // points and scale 2, tx is 300 - 200 = 100 and ty is 200 - 100 = 100; the local point (100,
    // 50) then maps to (300, 200).
    rs.tx = origin.x - (rs.a * a.x + rs.c * a.y);
    rs.ty = origin.y - (rs.b * a.x + rs.d * a.y);
    _transform = rs;
    _transformDirty = false;
    return _transform;
}

AffineTransform Node::getParentToNodeTransform() const {
    // Needs non-zero scales: a scale of 0 flattens an axis, and such a matrix has no inverse.
    return getNodeToParentTransform().inverse();
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = _parent; p; p = p->_parent) {
        // Each ancestor multiplies from the left, so the node's own matrix applies first and the
        // root's last.
        t = p->getNodeToParentTransform() * t;
    }
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().inverse();
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    // The result is measured from the anchor instead of the lower-left corner: with the anchor at
    // (100, 50), local (120, 60) becomes (20, 10).
    return convertToNodeSpace(worldPoint) - _anchorPointInPoints;
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + _anchorPointInPoints);
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect{Vec2::ZERO, _contentSize});
}

Rect Node::getWorldBoundingBox() const {
    return getNodeToWorldTransform().apply(Rect{Vec2::ZERO, _contentSize});
}

// --- drawing ----------------------------------------------------------------------------

void Node::visit(Renderer* renderer, const AffineTransform& parentTransform,
                 std::uint32_t parentFlags) {
    // Hides the whole subtree. _transformUpdated stays set, so the node's own change is picked up
    // at its next visible visit.
    if (!_visible) {
        return;
    }
    std::uint32_t flags = parentFlags;
    // A moved parent forces a recomputation here, because _worldTransform is built on the
    // parent's. The flag then travels on to the children.
    if (_transformUpdated || (parentFlags & FLAGS_TRANSFORM_DIRTY)) {
        _worldTransform = parentTransform * getNodeToParentTransform();
        flags |= FLAGS_TRANSFORM_DIRTY;
        _transformUpdated = false;
    }
    sortChildren();
    // A child skipped in a frame missed that frame's transform change; the visible ones
    // recompute theirs each time.
    if (_cullsChildren) {
        flags |= FLAGS_TRANSFORM_DIRTY;
    }
    // The index is shared by both loops and relies on the sorted order: with z values -1, 0 and 2,
    // the first loop visits -1 and stops, this node draws, and the second goes on with 0 and 2.
    std::size_t i = 0;
    // Children with negative z draw behind this node.
    for (; i < _children.size() && _children[i]->_localZOrder < 0; ++i) {
        if (!_cullsChildren || isChildInView(*_children[i])) {
            _children[i]->visit(renderer, _worldTransform, flags);
        }
    }
    draw(renderer, _worldTransform, flags);
    for (; i < _children.size(); ++i) {
        if (!_cullsChildren || isChildInView(*_children[i])) {
            _children[i]->visit(renderer, _worldTransform, flags);
        }
    }
}

// Accepts every child, so _cullsChildren skips nothing until a subclass overrides this.
bool Node::isChildInView(const Node&) const {
    return true;
}

// A plain node draws nothing itself and just carries its children. Overrides can be given a null
// renderer, as SdlWindow::drawFrame() visits the scene that way when it has none.
void Node::draw(Renderer*, const AffineTransform&, std::uint32_t) {}

}  // namespace engine
