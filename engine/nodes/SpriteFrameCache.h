#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/Ref.h"
#include "engine/nodes/SpriteFrame.h"

namespace engine {

// Named sprite frames, loaded from sprite-sheet descriptions: an XML property list with a
// "frames" dictionary and "metadata" (format 0 to 3, "textureFileName" relative to the
// description). Frames keep their texture alive.
class SpriteFrameCache {
  public:
    static SpriteFrameCache* getInstance();

    // Loads every frame of the sheet; the texture comes from the metadata. False when the
    // file, its texture or its structure is unusable (nothing is added then).
    bool addSpriteFramesWithFile(const std::string& plistPath);
    bool addSpriteFramesWithFile(const std::string& plistPath, const std::string& texturePath);
    // The same from a description already in memory.
    bool addSpriteFramesWithData(const std::string& plistText, Texture2D* texture,
                                 const std::string& sourceKey);
    bool isSpriteFramesWithFileLoaded(const std::string& plistPath) const;

    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFramesFromFile(const std::string& plistPath);
    void removeSpriteFrames();
    std::size_t getSpriteFrameCount() const { return _frames.size(); }

  private:
    std::unordered_map<std::string, RefPtr<SpriteFrame>> _frames;
    std::unordered_map<std::string, std::unordered_set<std::string>> _framesOfFile;
};

}  // namespace engine
