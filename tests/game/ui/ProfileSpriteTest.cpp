/*
 * Drives ProfileSprite through real HTTP on loopback: a server thread answers with a generated PNG
 * or a scripted failure, and the tests watch texture, scale, visibility and request count. SetUp
 * caches a default picture, starts a server and makes its root the configured content URL, so that
 * sprites may fetch from it. A typical test then makes a sprite, steps frames until its download
 * is over and compares its texture with the default one. The failure script is counted from a
 * server's first request, so it has to be set before the first sprite is made.
 */
#include "game/data/TempStore.h"
#include "ui/ProfileSprite.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>

#include "app/GameConfig.h"
#include "engine/network/HttpClient.h"
#include "game/ui/GraphicsFixture.h"
#include "ui/ImageManager.h"

namespace {

// A photo server on loopback that fails a given number of times before it answers. One
// connection at a time, each answered and closed.
class PhotoServer {
  public:
    explicit PhotoServer(std::string photo) : _photo(std::move(photo)) {
        _listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof(addr);
        // The port in the zeroed address is 0, so the system picks a free one; getsockname() then
        // reads it back for url().
        EXPECT_EQ(::bind(_listener, reinterpret_cast<sockaddr*>(&addr), len), 0);
        EXPECT_EQ(::listen(_listener, 16), 0);
        ::getsockname(_listener, reinterpret_cast<sockaddr*>(&addr), &len);
        _port = ntohs(addr.sin_port);
        // Started last, because serve() polls the listener at once and needs it bound and
        // listening.
        _thread = std::thread([this] { serve(); });
    }
    // The order matters: the flag ends the loop, join() waits for the thread to leave it, and only
    // then is the listener closed, so the thread does not poll a closed descriptor.
    ~PhotoServer() {
        _stop = true;
        _thread.join();
        ::close(_listener);
    }
    // Counts from the server's first request, not from this call: with times = 2, requests 1 and 2
    // get the failure and request 3 the photo. The status may be 200, in which case only the body
    // makes it a failure.
    void fail(int times, int status, std::string body) {
        std::lock_guard<std::mutex> lock(_mutex);
        _failures = times;
        _failStatus = status;
        _failBody = std::move(body);
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }
    // Read by the test thread without the mutex, hence the atomic. A request is counted before its
    // reply is sent, so a client that has its answer is already included.
    int requests() const { return _requests; }

  private:
    void serve() {
        while (!_stop) {
            pollfd p{_listener, POLLIN, 0};
            // The timeout makes an idle thread look at _stop again after 20 ms at the latest. A
            // poll error takes the same way back.
            if (::poll(&p, 1, 20) <= 0) {
                continue;
            }
            int client = ::accept(_listener, nullptr, nullptr);
            if (client < 0) {
                continue;
            }
            std::string head;
            char buf[1024];
            // The blank line may arrive split over two reads, so the whole text so far is
            // searched. Nothing in the head is parsed: whatever the path, the reply depends on the
            // request number alone.
            while (head.find("\r\n\r\n") == std::string::npos) {
                ssize_t n = ::recv(client, buf, sizeof(buf), 0);
                if (n <= 0) {
                    break;
                }
                head.append(buf, static_cast<std::size_t>(n));
            }
            answer(client);
            ::close(client);
        }
    }
    void answer(int client) {
        int n = ++_requests;
        // Guards the failure fields against fail() on the test thread. `body` refers to a member,
        // so the lock must last at least until the reply has copied it.
        std::lock_guard<std::mutex> lock(_mutex);
        int status = n <= _failures ? _failStatus : 200;
        const std::string& body = n <= _failures ? _failBody : _photo;
        std::string reply = "HTTP/1.1 " + std::to_string(status) +
                            " X\r\nContent-Length: " + std::to_string(body.size()) +
                            "\r\nConnection: close\r\n\r\n" + body;
        std::size_t sent = 0;
        while (sent < reply.size()) {
            // A large reply may go out in several parts, so `sent` keeps the place. MSG_NOSIGNAL
            // turns a client that hung up into an error return; without it SIGPIPE could end the
            // test process.
            ssize_t w = ::send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
            if (w <= 0) {
                return;
            }
            sent += static_cast<std::size_t>(w);
        }
    }

    std::string _photo;
    std::atomic<int> _requests{0};
    std::atomic<bool> _stop{false};
    std::mutex _mutex;
    int _failures = 0;
    int _failStatus = 500;
    std::string _failBody;
    int _listener = -1;
    int _port = 0;
    std::thread _thread;
};

// Goes by way of a temporary file, read back in binary mode and then deleted, because the image is
// saved to a path. The tests use 40 x 20, whose 2 : 1 shape shows whether the aspect is kept.
std::string pngBytes(int w, int h) {
    engine::RefPtr<engine::Image> image = engine::Image::create(w, h);
    image->fill({200, 100, 50, 255});
    std::string path = uniqueTempDir("profile_photo").string() + ".png";
    EXPECT_TRUE(image->saveToPng(path));
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::remove(path.c_str());
    return bytes;
}

class ProfileSpriteTest : public GraphicsTest {
  protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        // Cached under the key that make() passes as the fallback, so comparing texture pointers
        // tells whether a sprite still shows the default.
        defaultPicture = cachePicture(ImageManager::DEFAULT_IMAGE, 100, 100);
        useServer(std::make_unique<PhotoServer>(pngBytes(40, 20)));
    }
    void TearDown() override {
        // The client goes while the server is still there to answer it. The content URL is static
        // and would otherwise carry this server's port into later tests.
        engine::HttpClient::destroyInstance();
        server.reset();
        GameConfig::m_ContentUrl.clear();
        GraphicsTest::TearDown();
    }
    // The photo server stands in for the content server, the one plain-http source allowed.
    void useServer(std::unique_ptr<PhotoServer> photos) {
        // The new server is bound before the old one is destroyed, so their ports differ, and its
        // request count starts at zero.
        server = std::move(photos);
        GameConfig::m_ContentUrl = server->url("/");
    }
    engine::RefPtr<ProfileSprite> make(const std::string& url) {
        auto sprite = ProfileSprite::create(url, ImageManager::DEFAULT_IMAGE, 80, 80);
        scene->addChild(sprite);
        return sprite;
    }
    // Runs frames until the sprite's download is over, or ten seconds of wall time.
    void settle(ProfileSprite* sprite) {
        // The sleep gives the server thread time between frames. A failed ASSERT here leaves only
        // settle(), and the calling test runs on.
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (sprite->isDownloading() && std::chrono::steady_clock::now() < end) {
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_FALSE(sprite->isDownloading());
    }

    engine::Texture2D* defaultPicture = nullptr;
    std::unique_ptr<PhotoServer> server;
};

TEST_F(ProfileSpriteTest, CacheKeyIsTheTextBetweenTheFirstTwoQuestionMarks) {
    // With no question mark the whole address is the key; with one, it is what follows; with two,
    // "p?id=5?size=2" gives "id=5", so the part after the second does not tell photos apart.
    for (auto [url, key] : {std::pair{"http://h/p.png", "http://h/p.png"},
                            {"http://h/p?id=5", "id=5"},
                            {"http://h/p?id=5?size=2", "id=5"},
                            {"http://h/p?", ""},
                            {"", ""}}) {
        EXPECT_EQ(ProfileSprite::makeCacheKey(url), key) << url;
    }
}

TEST_F(ProfileSpriteTest, ShowsTheDefaultUntilThePhotoArrives) {
    auto sprite = make(server->url("/photo?user7"));
    EXPECT_FALSE(sprite->isVisible());
    EXPECT_EQ(sprite->getTexture(), defaultPicture);
    // The 100 x 100 default is fitted into the 80 x 80 box: 80 / 100 = 0.8.
    EXPECT_FLOAT_EQ(sprite->getScale(), 0.8f);
    settle(sprite);
    EXPECT_TRUE(sprite->isVisible());
    EXPECT_EQ(server->requests(), 1);
    engine::Texture2D* photo = engine::TextureCache::getInstance()->getTextureForKey("user7");
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(sprite->getTexture(), photo);
    // The photo fills the same box, its aspect kept.
    EXPECT_FLOAT_EQ(sprite->getScale(), 2.f);
    // The width decides, as 80 / 40 = 2 is less than 80 / 20 = 4, so the photo shows as 80 x 40.
    EXPECT_FLOAT_EQ(sprite->getBoundingBox().size.width, 80.f);
}

TEST_F(ProfileSpriteTest, RetriesUpToFourAttempts) {
    struct Case {
        int failures;
        int status;
        const char* body;
        int requests;
        bool photo;
    };
    // Two failures need a third request and three need the fourth, the last one made; with four or
    // more the sprite gives up and keeps the default. The last case answers 200 with an
    // undecodable body, which is retried like an error status.
    for (Case c : {Case{2, 500, "oops", 3, true}, Case{3, 404, "", 4, true},
                   Case{4, 500, "", 4, false}, Case{9, 200, "not a picture", 4, false}}) {
        // A photo cached by an earlier case would be found under this key, and no request would be
        // made.
        engine::TextureCache::getInstance()->removeTextureForKey("p1");
        useServer(std::make_unique<PhotoServer>(pngBytes(40, 20)));
        server->fail(c.failures, c.status, c.body);
        auto sprite = make(server->url("/photo?p1"));
        settle(sprite);
        EXPECT_EQ(server->requests(), c.requests) << c.failures;
        EXPECT_TRUE(sprite->isVisible()) << c.failures;
        EXPECT_EQ(sprite->getTexture() != defaultPicture, c.photo) << c.failures;
        EXPECT_EQ(sprite->getRetries(), c.photo ? 0 : 4) << c.failures;
        sprite->removeFromParent();
    }
}

TEST_F(ProfileSpriteTest, SamePhotoBehindDifferentAddressesSharesOneTexture) {
    auto first = make(server->url("/a?shared"));
    settle(first);
    // The first photo must be cached by now: the second sprite finds the key "shared" while it is
    // being made and is visible at once, with no frame run.
    auto second = make(server->url("/b?shared"));
    EXPECT_TRUE(second->isVisible());
    EXPECT_FALSE(second->isDownloading());
    EXPECT_EQ(second->getTexture(), first->getTexture());
    EXPECT_EQ(server->requests(), 1);
}

TEST_F(ProfileSpriteTest, OnlyHttpsAndTheContentServerAreFetched) {
    for (const std::string& url :
         {std::string(""), std::string("http://elsewhere.example/p.png"),
          std::string("ftp://127.0.0.1/p.png"), std::string("file:///etc/passwd"),
          std::string("HTTP://127.0.0.1/p.png"), server->url("/../secret?x")}) {
        // The decision falls during creation, so no frames are needed. The last address has the
        // right host and port and is still refused for its "..", and the upper-case scheme is not
        // matched either.
        auto sprite = make(url);
        EXPECT_TRUE(sprite->isVisible()) << url;
        EXPECT_FALSE(sprite->isDownloading()) << url;
        EXPECT_EQ(sprite->getTexture(), defaultPicture) << url;
        sprite->removeFromParent();
    }
    EXPECT_EQ(server->requests(), 0);
    // Asks the rule alone, so that the test makes no connection to an outside host.
    EXPECT_TRUE(ProfileSprite::isFetchable("https://graph.example/p.png"));
}

TEST_F(ProfileSpriteTest, AnOversizedPhotoIsNotDecoded) {
    // A valid PNG comes first, so it is the size that must turn the photo down and not a broken
    // picture. The total exceeds the limit by the length of the PNG.
    useServer(std::make_unique<PhotoServer>(pngBytes(40, 20) +
                                            std::string(ProfileSprite::MAX_PHOTO_BYTES, '\0')));
    auto sprite = make(server->url("/photo?huge"));
    settle(sprite);
    EXPECT_EQ(sprite->getTexture(), defaultPicture);
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey("huge"), nullptr);
}

TEST_F(ProfileSpriteTest, ASpriteGoneBeforeItsAnswerIsLeftAlone) {
    {
        // removeFromParent() drops the scene's reference and the end of this block the test's own,
        // while the request may still be under way.
        auto sprite = make(server->url("/photo?gone"));
        sprite->removeFromParent();
    }
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // No sprite is left to ask, so the client's own count tells when the answer has been dealt
    // with.
    while (engine::HttpClient::getInstance()->getPendingCount() > 0 &&
           std::chrono::steady_clock::now() < end) {
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(engine::HttpClient::getInstance()->getPendingCount(), 0u);
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey("gone"), nullptr);
}

}  // namespace
