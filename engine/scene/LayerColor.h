#pragma once

#include "engine/scene/Layer.h"

namespace engine {

// A layer filled with one colour. The core keeps its state; the drawing backend installs the
// function that queues its quad (with no backend, nothing is drawn).
class LayerColor : public Layer {
  public:
    static RefPtr<LayerColor> create();
    static RefPtr<LayerColor> create(const Color4B& color);
    static RefPtr<LayerColor> create(const Color4B& color, float width, float height);
    bool init() override;
    bool initWithColor(const Color4B& color, float width, float height);
    std::string getClassName() const override { return "LayerColor"; }

    void changeWidth(float width) { setContentSize({width, getContentSize().height}); }
    void changeHeight(float height) { setContentSize({getContentSize().width, height}); }
    void changeWidthAndHeight(float width, float height) { setContentSize({width, height}); }

    void draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t flags) override;

    // Installed by the drawing backend: paints a solid quad of the node's content size.
    using DrawFunction = void (*)(Renderer*, const LayerColor&, const AffineTransform&,
                                  std::uint32_t);
    static void setDrawFunction(DrawFunction fn) { s_draw = fn; }

    LayerColor() = default;

  private:
    static DrawFunction s_draw;
};

}  // namespace engine
