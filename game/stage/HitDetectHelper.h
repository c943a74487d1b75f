#pragma once

namespace engine {
class Node;
class Touch;
}  // namespace engine

// Whether a touch lands on a sprite: on its rectangle, or on a drawn (non-transparent)
// pixel of it. The pixel test draws the node alone at its current texture; by default on the
// CPU through the pixel probe, or by rendering into a one-pixel texture and reading it back.
// Main thread only, not re-entrant.
class HitDetectHelper {
  public:
    enum class PixelMethod { CPU_PROBE, RENDER_READ };

    // The touch, in the node's space, lies in (0, 0, width + padX, height + padY).
    static bool hitTestJustBounds(engine::Node* node, engine::Touch* touch, float padX, float padY);
    // The node's own drawing covers the touched point with a non-zero colour.
    static bool hitTestJustPixels(engine::Node* node, engine::Touch* touch);
    // Bounds first; with any padding the bounds alone decide, else the pixels.
    static bool hitTest(engine::Node* node, engine::Touch* touch, float padX, float padY);

    static void setPixelMethod(PixelMethod method);
    static PixelMethod getPixelMethod();

  private:
    static bool probeOnCpu(engine::Node* node, engine::Touch* touch);
    static bool renderAndRead(engine::Node* node, engine::Touch* touch);
};
