#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/scene/Node.h"

// The player's pin on the map: a pointer with the player's photo in a round frame. It follows
// the profile's picture while it is in the scene.
class StagePointer : public engine::Node {
  public:
    static constexpr int PHOTO_SIZE = 50;

    static engine::RefPtr<StagePointer> create(const std::string& userId);
    bool initWithParams(const std::string& userId);
    std::string getClassName() const override { return "StagePointer"; }
    void onEnter() override;

    // Refills the photo from the profile.
    void onUpdate();
    bool isMe() const { return me; }
    engine::ClippingNode* getPhotoClip() const { return photoClip.get(); }

    StagePointer() = default;

  private:
    bool me = false;
    bool listening = false;
    engine::RefPtr<engine::ClippingNode> photoClip;
};
