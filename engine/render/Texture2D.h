#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/render/Image.h"

namespace engine {

// A picture the renderer can sample. The GPU copy is made on the first draw that needs it.
// The decoded pixels stay in memory (the pixel probe and the software renderer read them),
// except for a picture decoded from a file and not marked to keep them: once on the GPU its
// CPU copy goes, and is decoded from the file again should anyone ask for the pixels.
class Texture2D : public Ref {
  public:
    static RefPtr<Texture2D> createWithImage(Image* image);
    // An empty (transparent) texture of the given size, e.g. for render targets.
    static RefPtr<Texture2D> create(int width, int height);

    int getPixelsWide() const { return _width; }
    int getPixelsHigh() const { return _height; }
    Size getContentSize() const {
        return {static_cast<float>(_width), static_cast<float>(_height)};
    }
    bool hasPremultipliedAlpha() const { return true; }

    // The pixels as they are now; content drawn on the GPU is read back first.
    Image* getImage();
    // Replaces the pixels (same or new size); the GPU copy is refreshed on the next draw.
    void setImage(Image* image);
    // Bumped whenever the pixels change on the CPU side.
    std::uint64_t getContentVersion() const { return _contentVersion; }

    // The file the pixels were decoded from (resolved), so they can be decoded again.
    void setSourceFile(std::string file) { _sourceFile = std::move(file); }
    const std::string& getSourceFile() const { return _sourceFile; }
    // Keeps the CPU copy after the upload: for pictures the hit test reads all the time.
    void setKeepsPixels(bool keep) { _keepPixels = keep; }
    bool keepsPixels() const { return _keepPixels; }
    bool hasCpuPixels() const { return _image != nullptr; }

    // Linear filtering (the default) or nearest.
    void setAntiAliasTexParameters() { _linear = true; }
    void setAliasTexParameters() { _linear = false; }
    bool isLinearFiltered() const { return _linear; }

    // --- GPU side, managed by the GL device -------------------------------------------
    struct GpuHandle {
        unsigned name = 0;
        std::uint64_t generation = 0;  // the GL context the name belongs to
        std::uint64_t uploadedVersion = 0;
        int width = 0;
        int height = 0;
        bool filterLinear = true;
    };
    GpuHandle& gpu() { return _gpu; }
    // Set while the GPU copy holds drawing the CPU pixels do not have yet.
    void setGpuReadback(std::function<void(Image&)> readback);
    void markGpuContentChanged() { _cpuStale = static_cast<bool>(_readback); }
    // The CPU pixels were drawn into in place; the GPU copy must follow.
    void markCpuContentChanged() {
        ++_contentVersion;
        _partialFrom = _contentVersion;
        _changed = {};
    }
    // Only this box of the CPU pixels changed: the GPU copy refreshes just that part.
    void markCpuRegionChanged(int x, int y, int width, int height);
    // What changed since a GPU copy of version getPartialFrom() or later; empty when the
    // whole picture must go up again.
    struct Region {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool empty() const { return x1 <= x0 || y1 <= y0; }
    };
    const Region& getChangedRegion() const { return _changed; }
    std::uint64_t getPartialFrom() const { return _partialFrom; }
    // The GPU copy now matches the CPU pixels.
    void markUploaded() { _changed = {}; }
    // After an upload: drops the CPU copy when it can be decoded again and is not kept.
    void releaseCpuPixelsAfterUpload();
    bool releasesCpuPixelsAfterUpload() const {
        return !_keepPixels && !_sourceFile.empty() && !_readback;
    }

    // The GL device installs this so textures can free their GPU copy when they die.
    using GpuReleaser = void (*)(unsigned name, std::uint64_t generation);
    static void setGpuReleaser(GpuReleaser releaser) { s_releaser = releaser; }

    Texture2D() = default;

  protected:
    ~Texture2D() override;

  private:
    int _width = 0;
    int _height = 0;
    RefPtr<Image> _image;
    std::uint64_t _contentVersion = 1;
    std::uint64_t _partialFrom = 1;
    Region _changed;
    bool _linear = true;
    bool _cpuStale = false;
    std::function<void(Image&)> _readback;
    GpuHandle _gpu;
    std::string _sourceFile;
    bool _keepPixels = false;

    static GpuReleaser s_releaser;
};

}  // namespace engine
