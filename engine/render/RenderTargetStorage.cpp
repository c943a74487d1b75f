#include "engine/render/RenderTargetStorage.h"

namespace engine {

RenderTargetStorage::GpuReleaser RenderTargetStorage::s_releaser = nullptr;

RenderTargetStorage::RenderTargetStorage(Texture2D* color) : _color(color) {}

RenderTargetStorage::~RenderTargetStorage() {
    if (_gpu.framebuffer) {
        // The texture may outlive the framebuffer (a sprite still shows it): keep its pixels.
        _color->getImage();
        _color->setGpuReadback(nullptr);
        if (s_releaser) {
            s_releaser(_gpu);
        }
    }
}

}  // namespace engine
