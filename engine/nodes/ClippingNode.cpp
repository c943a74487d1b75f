/*
 * Clips a node's drawing by visiting a separate stencil node between renderer calls. The stencil
 * is held apart from the children, so the class passes lifecycle events on to it by hand. visit()
 * brackets the work in a fixed order: push the clip, draw the stencil, switch to content, draw the
 * node itself, pop.
 */
#include "engine/nodes/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

RefPtr<ClippingNode> ClippingNode::create() {
    return createWith(&ClippingNode::init);
}

RefPtr<ClippingNode> ClippingNode::create(Node* stencil) {
    return createWith(&ClippingNode::initWithStencil, stencil);
}

bool ClippingNode::init() {
    return initWithStencil(nullptr);
}

bool ClippingNode::initWithStencil(Node* stencil) {
    setStencil(stencil);
    return true;
}

void ClippingNode::setStencil(Node* stencil) {
    if (_stencil.get() == stencil) {
        return;
    }
    // A swap while running must replay the life cycle: the old stencil gets both exit calls, the
    // new one both enter calls.
    if (_stencil && isRunning()) {
        _stencil->onExitTransitionDidStart();
        _stencil->onExit();
    }
    _stencil = stencil;
    if (_stencil && isRunning()) {
        _stencil->onEnter();
        _stencil->onEnterTransitionDidFinish();
    }
}

void ClippingNode::visit(Renderer* renderer, const AffineTransform& parentTransform,
                         std::uint32_t parentFlags) {
    if (!isVisible()) {
        return;
    }
    if (!_stencil || !_stencil->isVisible()) {
        // Nothing to clip against: inverted shows everything, normal shows nothing.
        if (_inverted) {
            Node::visit(renderer, parentTransform, parentFlags);
        }
        return;
    }
    if (!renderer) {
        Node::visit(renderer, parentTransform, parentFlags);
        return;
    }
    float z = getGlobalZOrder();
    // The stencil is placed in this node's space: with the parent at x 100 and this node at x 10,
    // unscaled, its origin is 110.
    AffineTransform world = parentTransform * getNodeToParentTransform();
    renderer->pushClip(z, _inverted, _alphaThreshold);
    _stencil->visit(renderer, world, parentFlags | FLAGS_TRANSFORM_DIRTY);
    // The stencil must be fully submitted before this switch to the content it clips.
    renderer->clipContent();
    Node::visit(renderer, parentTransform, parentFlags);
    renderer->popClip();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (_stencil) {
        _stencil->onEnter();
    }
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (_stencil) {
        _stencil->onEnterTransitionDidFinish();
    }
}

// The stencil leaves before the node does, the reverse of the enter order.
void ClippingNode::onExitTransitionDidStart() {
    if (_stencil) {
        _stencil->onExitTransitionDidStart();
    }
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit() {
    if (_stencil && _stencil->isRunning()) {
        _stencil->onExit();
    }
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (_stencil) {
        _stencil->cleanup();
    }
    Node::cleanup();
}

}  // namespace engine
