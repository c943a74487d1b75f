#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Draws its children only where its stencil node draws (or, inverted, where it does not).
// Any node can be the stencil; with an alpha threshold below 1 only stencil texels whose
// alpha is above it count. Clipping nodes nest (up to 8 levels).
class ClippingNode : public Node {
  public:
    static RefPtr<ClippingNode> create();
    static RefPtr<ClippingNode> create(Node* stencil);
    bool init() override;
    bool initWithStencil(Node* stencil);
    std::string getClassName() const override { return "ClippingNode"; }

    Node* getStencil() const { return _stencil.get(); }
    void setStencil(Node* stencil);
    float getAlphaThreshold() const { return _alphaThreshold; }
    void setAlphaThreshold(float threshold) { _alphaThreshold = threshold; }
    bool isInverted() const { return _inverted; }
    void setInverted(bool inverted) { _inverted = inverted; }

    void visit(Renderer* renderer, const AffineTransform& parentTransform,
               std::uint32_t parentFlags) override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void cleanup() override;

    ClippingNode() = default;

  private:
    RefPtr<Node> _stencil;
    float _alphaThreshold = 1.f;
    bool _inverted = false;
};

}  // namespace engine
