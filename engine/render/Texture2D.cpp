/*
 * Keeps a texture's CPU pixels and its GPU copy in step by counting content versions. A change
 * marked on the CPU side raises the version, either for the whole picture or with a box that
 * widens until the upload is marked done. Missing pixels are rebuilt when asked for, and drawing
 * done on the GPU comes back through the readback callback.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>

namespace engine {

Texture2D::GpuReleaser Texture2D::s_releaser = nullptr;

RefPtr<Texture2D> Texture2D::createWithImage(Image* image) {
    if (!image || image->getWidth() <= 0 || image->getHeight() <= 0) {
        return nullptr;
    }
    auto texture = makeRef<Texture2D>();
    texture->setImage(image);
    return texture;
}

RefPtr<Texture2D> Texture2D::create(int width, int height) {
    RefPtr<Image> image = Image::create(width, height);
    return image ? createWithImage(image) : nullptr;
}

Texture2D::~Texture2D() {
    if (_gpu.name && s_releaser) {
        s_releaser(_gpu.name, _gpu.generation);
    }
}

Image* Texture2D::getImage() {
    if (!_image) {
        // Released after its upload: the same pixels, from the same file.
        RefPtr<Image> again = _sourceFile.empty() ? nullptr : Image::createFromFile(_sourceFile);
        // With no file, a failed decode or a file whose size has changed, a blank picture of the
        // known size stands in.
        if (!again || again->getWidth() != _width || again->getHeight() != _height) {
            again = Image::create(_width, _height);
        }
        _image = again;
    }
    if (_cpuStale && _readback && _image) {
        // Cleared before the call, so a readback that asks for the image again does not recurse.
        _cpuStale = false;
        _readback(*_image);
    }
    return _image.get();
}

void Texture2D::setImage(Image* image) {
    if (!image) {
        return;
    }
    _image = image;
    _width = image->getWidth();
    _height = image->getHeight();
    _cpuStale = false;
    markCpuContentChanged();
}

void Texture2D::markCpuRegionChanged(int x, int y, int width, int height) {
    int x0 = std::max(0, x), y0 = std::max(0, y);
    int x1 = std::min(_width, x + width), y1 = std::min(_height, y + height);
    if (x1 <= x0 || y1 <= y0) {
        return;
    }
    if (_changed.empty()) {
        // A GPU copy of the picture as it is now needs only what changes from here on.
        _partialFrom = _contentVersion;
        _changed = {x0, y0, x1, y1};
    } else {
        // From version 5, the first box sets _partialFrom to 5 and the version to 6; a second box
        // makes it 7, and the union serves copies at 5 or 6.
        _changed = {std::min(_changed.x0, x0), std::min(_changed.y0, y0), std::max(_changed.x1, x1),
                    std::max(_changed.y1, y1)};
    }
    ++_contentVersion;
}

void Texture2D::releaseCpuPixelsAfterUpload() {
    if (releasesCpuPixelsAfterUpload()) {
        _image.reset();
    }
}

void Texture2D::setGpuReadback(std::function<void(Image&)> readback) {
    _readback = std::move(readback);
    _cpuStale = false;
}

}  // namespace engine
