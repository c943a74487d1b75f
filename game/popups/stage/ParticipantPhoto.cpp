/*
 * Builds a participant's face clipped by the ring picture, falling back step by step until
 * something can be shown.
 */
#include "popups/stage/ParticipantPhoto.h"

#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Sprite.h"
#include "stage/StageUserInfo.h"
#include "ui/CommonUtil.h"
#include "ui/ImageManager.h"
#include "ui/ProfileSprite.h"

engine::RefPtr<engine::Node> ParticipantPhoto::create(const StageUserInfo& info, float scale) {
    engine::RefPtr<engine::ClippingNode> clip =
        engine::ClippingNode::create(ImageManager::getSprite(RING).get());
    if (!clip) {
        // An empty node and not null, because RankItem positions and tags the photo without
        // checking it.
        return engine::Node::create();
    }
    clip->setAlphaThreshold(ALPHA_THRESHOLD);
    clip->setScale(scale);
    engine::RefPtr<engine::Node> face;
    // An avatar type of 1 or more wins even when a photo is set. If that avatar cannot be made,
    // the default face is used, not the photo.
    if (info.avatartype >= 1) {
        face = CommonUtil::getAvatar(info.avatartype);
    } else if (!info.picture.empty()) {
        face = ProfileSprite::create(info.picture, DEFAULT_FACE, 100, 100);
    }
    if (!face) {
        face = ImageManager::getSprite(DEFAULT_FACE);
    }
    if (face) {
        clip->addChild(face);
    }
    return clip;
}
