#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"

namespace engine {

// The drawing surfaces behind a render texture: its colour texture plus, on the GPU, a
// framebuffer with a 24-bit depth / 8-bit stencil buffer, or, on the CPU, a stencil plane.
class RenderTargetStorage {
  public:
    explicit RenderTargetStorage(Texture2D* color);
    ~RenderTargetStorage();
    RenderTargetStorage(const RenderTargetStorage&) = delete;
    RenderTargetStorage& operator=(const RenderTargetStorage&) = delete;

    Texture2D* getColor() const { return _color.get(); }
    int getWidth() const { return _color->getPixelsWide(); }
    int getHeight() const { return _color->getPixelsHigh(); }
    std::vector<std::uint8_t>& cpuStencil() { return _stencil; }

    struct GpuHandle {
        unsigned framebuffer = 0;
        unsigned depthStencil = 0;
        std::uint64_t generation = 0;
    };
    GpuHandle& gpu() { return _gpu; }

    using GpuReleaser = void (*)(const GpuHandle& handle);
    static void setGpuReleaser(GpuReleaser releaser) { s_releaser = releaser; }

  private:
    RefPtr<Texture2D> _color;
    std::vector<std::uint8_t> _stencil;
    GpuHandle _gpu;

    static GpuReleaser s_releaser;
};

}  // namespace engine
