/*
 * Shows a photo from a url, or a default picture when it cannot be had. Setup tries the texture
 * cache, then downloads, decodes in the background and shows the result; a failure at either stage
 * goes to photoFailed, which starts over up to the retry limit. The callbacks hold a bare this, so
 * dropRequest has to detach both request and decode before the sprite dies or a new attempt
 * starts.
 */
#include "ui/ProfileSprite.h"

#include <algorithm>

#include "app/GameConfig.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "engine/render/TextureCache.h"
#include "ui/ImageManager.h"

int ProfileSprite::m_RetryLimit = 3;

engine::RefPtr<ProfileSprite> ProfileSprite::create(const std::string& url,
                                                    const std::string& defaultPath, int width,
                                                    int height) {
    return engine::createWith(&ProfileSprite::initWithParams, url, defaultPath, width, height);
}

ProfileSprite::~ProfileSprite() {
    dropRequest();
}

std::string ProfileSprite::makeCacheKey(const std::string& url) {
    // Takes the text between the first and second question mark: pic?id7?v2 gives id7. Without a
    // question mark the whole url is the key.
    std::size_t first = url.find('?');
    if (first == std::string::npos) {
        return url;
    }
    std::size_t next = url.find('?', first + 1);
    return url.substr(first + 1, next == std::string::npos ? std::string::npos : next - first - 1);
}

bool ProfileSprite::initWithParams(const std::string& url_, const std::string& defaultPath,
                                   int width_, int height_) {
    if (!init()) {
        return false;
    }
    width = width_;
    height = height_;
    url = url_;
    cacheKey = makeCacheKey(url);
    setContentSize({static_cast<float>(width), static_cast<float>(height)});

    // An empty key, as from a url ending in its only question mark, does not count as a hit.
    if (engine::Texture2D* cached = engine::TextureCache::getInstance()->getTextureForKey(cacheKey);
        cached && !cacheKey.empty()) {
        showTexture(cached);
        return true;
    }
    // The default goes in first and is hidden during a download, so giving up only has to make the
    // sprite visible again.
    showTexture(ImageManager::getTexture(defaultPath));
    if (isFetchable(url)) {
        setVisible(false);
        refreshAndDownloadInternal();
    }
    return true;
}

bool ProfileSprite::isFetchable(const std::string& address) {
    // Photos come from other players: only over https, or from the game's own content server.
    const std::string& content = GameConfig::m_ContentUrl;
    // rfind at position 0 tests for a prefix. An empty content url would match any address, so it
    // is ruled out first.
    return address.rfind("https://", 0) == 0 ||
           (!content.empty() && address.rfind(content, 0) == 0 &&
            address.find("..") == std::string::npos);
}

// Fits the texture into the box with its aspect kept.
void ProfileSprite::showTexture(engine::Texture2D* texture) {
    if (!texture) {
        return;
    }
    setTexture(texture);
    engine::Size size = texture->getContentSize();
    if (size.width > 0.f && size.height > 0.f) {
        // The smaller ratio wins: a 200 x 100 photo in a 50 x 50 box scales by 0.25 to 50 x 25.
        setScale(std::min(static_cast<float>(width) / size.width,
                          static_cast<float>(height) / size.height));
    }
}

void ProfileSprite::dropRequest() {
    if (request) {
        // The client may still hold the request, so its callback is cleared before our reference
        // goes.
        request->setResponseCallback(nullptr);
        request = nullptr;
    }
    if (decodeId != 0) {
        engine::TextureCache::getInstance()->cancelDecode(decodeId);
        decodeId = 0;
    }
}

void ProfileSprite::refreshAndDownloadInternal() {
    dropRequest();
    request = engine::HttpRequest::create();
    request->setRequestType(engine::HttpRequest::Type::GET);
    request->setUrl(url);
    request->setTag(url + std::to_string(retries));
    request->setResponseCallback([this](engine::HttpClient*, engine::HttpResponse* response) {
        imageReceivedCallback(response);
    });
    engine::HttpClient::getInstance()->send(request);
}

void ProfileSprite::imageReceivedCallback(engine::HttpResponse* response) {
    // Stays empty after a failed request or a photo over the size limit; both then count as a
    // failed attempt.
    std::vector<char> body;
    if (response && (response->isSucceed() || response->getResponseCode() == 200) &&
        response->getResponseData().size() <= MAX_PHOTO_BYTES) {
        body = response->getResponseData();
    }
    // The client still holds the request while this handler runs; only let ours go.
    request = nullptr;
    if (body.empty()) {
        photoFailed();
        return;
    }
    // Decoded off the main thread; the texture comes back on it.
    decodeId = engine::TextureCache::getInstance()->addImageAsync(
        std::move(body), cacheKey, [this](engine::Texture2D* texture) {
            // Cleared first, so a retry does not cancel a decode that has already finished.
            decodeId = 0;
            if (!texture) {
                photoFailed();
                return;
            }
            retries = 0;
            showTexture(texture);
            setVisible(true);
        });
}

void ProfileSprite::photoFailed() {
    ++retries;
    // With a limit of 3 and a count from 0, the first try can be followed by three more; the
    // fourth failure reveals the default picture.
    if (retries > m_RetryLimit) {
        setVisible(true);
        return;
    }
    refreshAndDownloadInternal();
}
