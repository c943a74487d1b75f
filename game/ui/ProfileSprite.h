#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Ref.h"
#include "engine/nodes/Sprite.h"

namespace engine {
class HttpClient;
class HttpRequest;
class HttpResponse;
}  // namespace engine

// A player's photo: fitted into a box, the default picture until the download arrives.
// Photos are cached in the texture cache under a key taken from their address, so sprites
// of the same photo share one texture.
class ProfileSprite : public engine::Sprite {
  public:
    // Failed downloads retried after the first attempt.
    static int m_RetryLimit;

    static engine::RefPtr<ProfileSprite> create(const std::string& url,
                                                const std::string& defaultPath, int width,
                                                int height);
    bool initWithParams(const std::string& url, const std::string& defaultPath, int width,
                        int height);
    std::string getClassName() const override { return "ProfileSprite"; }

    // The text between the first "?" and the next one, or the whole address without "?".
    static std::string makeCacheKey(const std::string& url);
    // Whether a photo address is fetched at all: https, or under the content server's URL.
    static bool isFetchable(const std::string& address);
    // A photo answer larger than this is not decoded.
    static constexpr std::size_t MAX_PHOTO_BYTES = 2 * 1024 * 1024;

    const std::string& getUrl() const { return url; }
    const std::string& getCacheKey() const { return cacheKey; }
    int getRetries() const { return retries; }
    // Also while the photo is being decoded.
    bool isDownloading() const { return request != nullptr || decodeId != 0; }

    ProfileSprite() = default;

  protected:
    ~ProfileSprite() override;

  private:
    void showTexture(engine::Texture2D* texture);
    void refreshAndDownloadInternal();
    void imageReceivedCallback(engine::HttpResponse* response);
    void photoFailed();
    void dropRequest();

    int width = 0;
    int height = 0;
    std::string url;
    std::string cacheKey;
    engine::RefPtr<engine::HttpRequest> request;
    int retries = 0;
    // The texture cache's decode of the photo, 0 when none runs.
    std::uint64_t decodeId = 0;
};
