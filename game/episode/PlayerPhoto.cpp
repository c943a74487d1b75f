/*
 * Chooses one picture source by priority and fits it to the requested size. An avatar that can't
 * be made gives null and does not fall back to the photo, so callers test the result.
 */
#include "episode/PlayerPhoto.h"

#include "engine/nodes/Sprite.h"
#include "ui/CommonUtil.h"
#include "ui/ImageManager.h"
#include "ui/ProfileSprite.h"

engine::RefPtr<engine::Node> PlayerPhoto::create(int avatarType, const std::string& photoUrl,
                                                 const std::string& standBy, float width,
                                                 float height) {
    engine::RefPtr<engine::Node> photo;
    if (avatarType >= 1) {
        photo = CommonUtil::getAvatar(avatarType);
    } else if (!photoUrl.empty()) {
        // This branch skips scaleImage because the size is passed in at creation, cut to whole
        // numbers.
        return ProfileSprite::create(photoUrl, standBy, static_cast<int>(width),
                                     static_cast<int>(height));
    } else {
        photo = ImageManager::getSprite(standBy);
    }
    if (photo) {
        CommonUtil::scaleImage(photo, width, height);
    }
    return photo;
}
